#pragma once

#include <string>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Flowkit {

/// For a button with a child "Ammount": moves the price of a text such as "Cake<price>7</price>" from `label`
/// to that child's labels "price" and "priceShadow". The child is hidden without a price, and for "0".
void ShowPriceTag(engine::Button& button, engine::Label& label);

}  // namespace Flowkit
