/*
 * Calls each trainer family's registration function in turn, once per call; only the letter
 * trainers receive the keyboard getter, and it is moved into them.
 */
#include "app/trainer_pages.h"

#include "trainers/framework/view/base_stats.h"
#include "trainers/games/view/frame_t11_game.h"
#include "trainers/games/view/frame_t4_game.h"
#include "trainers/games/view/letter_trainer_pages.h"
#include "trainers/games/view/reading_trainer_pages.h"
#include "trainers/games/view/sound_class_pages.h"
#include "zezazazore/view/t6_game.h"

void RegisterEveryTrainerPage(std::function<TForm8 *()> keyboard)
{
    RegisterLetterTrainerPages(std::move(keyboard));
    RegisterSoundClassPages();
    RegisterReadingTrainerPages();
    RegisterCopybookPage();
    RegisterZezazazoreTrainerPages();
    RegisterStopsSquarePage();
    RegisterTrainerStatisticsPage();
}
