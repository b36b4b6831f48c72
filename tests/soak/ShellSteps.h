// The shell's road as the soak walks it, one checked step at a time: the first language
// choice, the carousel, a category's page picker, a page's colouring screen, and the two ways
// back. Every step finds what it taps by its layout name, taps it through the stage, waits for
// the loads it starts and fails the test (fatally, with gtest) if the screen it leads to does
// not appear.
#pragma once

#include "AppDriver.h"

namespace colouring {
class DCLS;
}

namespace soak {

// The first start: waits for the language list, taps the language called `name`, and waits
// for the carousel.
void chooseLanguage(AppDriver& app, const QString& name, int categories);
// Waits until the carousel has placed all `categories` items.
void waitForCarousel(AppDriver& app, int categories);
// Swipes the carousel `swipes` times (negative: the other way), waits for it to come to rest,
// taps the category in front and waits for its picker of `pages` tiles; `title` is the title
// the front item showed, which the picker must show too.
void openFrontCategory(AppDriver& app, int swipes, QString& title);
void waitForPicker(AppDriver& app, int pages);
// Scrolls the row of tiles until tile `index` stands inside it, taps it and waits for the
// colouring screen of that page; `screen` is the colouring module shown.
void openPage(AppDriver& app, int index, colouring::DCLS*& screen);
// From the colouring screen back to the picker of `pages` tiles; the module must be gone.
void backToPicker(AppDriver& app, int pages);
// From the picker back to the carousel of `categories` items.
void backToCarousel(AppDriver& app, int categories);

} // namespace soak
