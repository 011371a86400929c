#pragma once

// Adds the game pages of the trainers that teach how the sounds are made to the "Тренировки" tab:
// trainer 5 (where each is formed), 7 and 8 (their classes). Called once at start-up.
void RegisterSoundClassPages();
