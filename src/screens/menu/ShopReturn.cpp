// Back to the menu's shop.
#include "screens/menu/ShopReturn.h"

#include "core/names.h"

int ShopReturn::requested = ShopReturn::kNone;

void ShopReturn::back(Page page) {
  requested = page;
  loadScene(scenes::kMenu);
}
