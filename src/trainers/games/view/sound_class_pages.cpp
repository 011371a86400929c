#include "trainers/games/view/sound_class_pages.h"

#include "trainers/framework/view/trainer_pages.h"
#include "trainers/games/view/frame_t5_game.h"
#include "trainers/games/view/frame_t7_game.h"
#include "trainers/games/view/frame_t8_game.h"

void RegisterSoundClassPages()
{
    TrainerPages::RegisterGamePage(5, [](QWidget *parent) { return new TFrame_t5_game(parent); });
    TrainerPages::RegisterGamePage(7, [](QWidget *parent) { return new TFrame_t7_game(parent); });
    TrainerPages::RegisterGamePage(8, [](QWidget *parent) { return new TFrame_t8_game(parent); });
}
