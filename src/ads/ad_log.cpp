// Ad log.
#include "ads/ad_log.h"

#include <string>

void appendAdLog(Label& label, std::string_view text) {
  std::string all = label.text();
  all += text;
  int lines = 0;
  // Count line ends from the back; cut before the one that would make kAdLogLines + 1 lines.
  for (size_t i = all.size(); i-- > 0;) {
    if (all[i] != '\n' || i == all.size() - 1) continue;
    if (++lines == kAdLogLines) {
      all.erase(0, i + 1);
      break;
    }
  }
  label.setText(all);
}
