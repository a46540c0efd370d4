/*
 * Clears the close callback, the banner height and the age verdict directly, and leaves AdMob's
 * statics to AdMob::reset_run_state.
 */
#include "ads/RunState.h"

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "ads/AgeData.h"

namespace ads {

void reset_run_state() {
    AdMob::reset_run_state();
    AgeData::IsActive = false;
    AgeData::Age = 0;
    AgeData::IsUnderage = false;
    AdBanner::bannerHeight = 0;
    AdInterstitial::OnInterstitialClose = nullptr;
}

}  // namespace ads
