#pragma once

#include "game/state/user_data.h"

namespace pixeltale {

// Folds a cloud record into the local one so that progress made on either side survives: an
// ending seen, a picture or tile solved, or a story animation played on either side counts, and
// the larger hint count wins. Pictures the local record does not have are ignored.
void MergeUserData(UserData& local, const UserData& cloud);

}  // namespace pixeltale
