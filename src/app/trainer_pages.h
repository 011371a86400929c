#pragma once

#include <functional>

class TForm8;

// Adds every trainer's game, settings and statistics pages to the "Тренировки" tab; the program
// and its window tests call it once. The letter trainers type through the on-screen keyboard the
// function gives.
void RegisterEveryTrainerPage(std::function<TForm8 *()> keyboard);
