#pragma once

#include <functional>

class TForm8;

// Adds the pages of trainers 1, 2 and 3 to the "Тренировки" tab: their game pages and the settings
// pages of 1 and 2, each made when first opened. The game pages type through the keyboard window the function
// gives when they need it (none in some tests). Called once at start-up.
void RegisterLetterTrainerPages(std::function<TForm8 *()> keyboard);
