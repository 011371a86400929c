#include "trainers/games/view/reading_trainer_pages.h"

#include "trainers/framework/view/trainer_pages.h"
#include "trainers/games/view/frame_t10_game.h"
#include "trainers/games/view/frame_t9_game.h"

void RegisterReadingTrainerPages()
{
    TrainerPages::RegisterGamePage(9, [](QWidget *parent) { return new TFrame_t9_game(parent); });
    TrainerPages::RegisterGamePage(10, [](QWidget *parent) { return new TFrame_t10_game(parent); });
}
