#pragma once

namespace vestiq {

// Registers the resource "advertising": the advert front, the house adverts behind it, and their screen.
void RegisterAdvertising();

}  // namespace vestiq
