// The link button.
#include "screens/OpenURL.h"

#include "platform/runtime.h"

// Exposes the click operation that hands the component's stored address to the runtime to open.
std::span<const Operation> OpenURL::operations() const {
  static constexpr Operation ops[] = {OPERATION(OpenURL, OpenURLOnClick)};
  return ops;
}

void OpenURL::OpenURLOnClick() { runtime().openUrl(websiteAddress); }
