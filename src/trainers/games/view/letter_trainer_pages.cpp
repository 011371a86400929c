#include "trainers/games/view/letter_trainer_pages.h"

#include "trainers/framework/view/frame_t1_settings.h"
#include "trainers/framework/view/trainer_pages.h"
#include "trainers/games/view/frame_t1_game.h"
#include "trainers/games/view/frame_t2_game.h"
#include "trainers/games/view/frame_t3_game.h"

void RegisterLetterTrainerPages(std::function<TForm8 *()> keyboard)
{
    TrainerPages::RegisterGamePage(1, [keyboard](QWidget *parent) { return new TFrame_t1_game(keyboard, parent); });
    TrainerPages::RegisterGamePage(2, [keyboard](QWidget *parent) { return new TFrame_t2_game(keyboard, parent); });
    TrainerPages::RegisterGamePage(3, [](QWidget *parent) { return new TFrame_t3_game(parent); });
    TrainerPages::RegisterSettingsPage(1, [](QWidget *parent) { return new TFrame_t1_settings(parent); });
    TrainerPages::RegisterSettingsPage(2, [](QWidget *parent) { return new TFrame_t2_settings(parent); });
}
