#pragma once

// Adds the game pages of trainers 9 and 10, which teach reading the ligatures and whole texts, to
// the "Тренировки" tab. Called once at start-up.
void RegisterReadingTrainerPages();
