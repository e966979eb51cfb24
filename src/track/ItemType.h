// The content of a block cell.
#pragma once

#include <string_view>

enum class ItemType : int { None = 0, Train = 1, SlantTrain = 2, Barigade = 3 };

bool itemTypeFromName(std::string_view name, ItemType& out);
