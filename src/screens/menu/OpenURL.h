// A button that opens a web address in the system's browser.
#pragma once

#include <string>

#include "platform/component.h"

class OpenURL : public Component {
 public:
  const char* className() const override { return "OpenURL"; }
  std::span<const Operation> operations() const override;
  void OpenURLOnClick();

  std::string websiteAddress;
};
