// The link button.
#include "screens/menu/OpenURL.h"

std::span<const Operation> OpenURL::operations() const {
  static constexpr Operation ops[] = {OPERATION(OpenURL, OpenURLOnClick)};
  return ops;
}

void OpenURL::OpenURLOnClick() { openUrl(websiteAddress); }
