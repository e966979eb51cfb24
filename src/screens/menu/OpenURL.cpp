// The link button.
#include "screens/menu/OpenURL.h"

void OpenURL::OpenURLOnClick() { openUrl(websiteAddress); }
