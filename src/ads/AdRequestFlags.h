#pragma once
// The request every advert is loaded with: child-directed for a child, always rated for general
// audiences, and non-personalised without consent.

#include "platform/adsdk/AdSdk.h"

adsdk::AdRequest advert_request();
