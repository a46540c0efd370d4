#include "ads/AdRequestFlags.h"

#include "ads/AdMob.h"
#include "ads/AgeData.h"

adsdk::AdRequest advert_request() {
    adsdk::RequestBuilder builder;
    builder.tag_for_child_directed_treatment(AgeData::IsUnderage);
    builder.add_extra("max_ad_content_rating", "G");
    // A child never has consent, so a child's requests are always non-personalised.
    if (!AdMob::AdConsent() || AgeData::IsUnderage) builder.add_extra("npa", "1");
    return builder.build();
}
