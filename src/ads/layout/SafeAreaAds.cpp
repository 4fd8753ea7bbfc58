#include "ads/layout/SafeAreaAds.h"

namespace gabblo {

bool SafeAreaAds::IsBannerShowing() {
    return TestBannerShowing.value_or(false);
}

}  // namespace gabblo
