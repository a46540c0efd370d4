#pragma once
// Application facts and services: identifier, product name, version and platform (build settings),
// opening an address, quitting.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace device {

std::string app_id();        // "com.cozystudio.dollmakeover"
std::string product_name();  // "Doll Makeover"
std::string version();       // "1.0.0"
std::string platform();      // "Linux" on the desktop, "Android" on a phone
bool is_android();
std::string store_url();     // the game's store page
std::string privacy_url();   // the maker's privacy policy
std::string store_host();    // the store's web address, "https://play.google.com"
std::string maker_page();    // the maker's name as the store's developer page knows it, query-encoded
// The game at the advertising network: its application identifier and the production units.
std::string ad_app_id();
std::string ad_banner_unit();
std::string ad_interstitial_unit();

// Opens an address in the browser or the store. Only http, https and market addresses made of plain
// address characters are opened; others are refused and logged. On the desktop the address goes to
// xdg-open as its one argument (no shell), a market address as its web store page. True when the
// opener was started.
bool open_url(std::string_view url);

// Asks the running engine to end the application after this frame.
void quit();

namespace testing {
// Replaces the program start of open_url (argument list in, started or not out); empty restores it.
void set_url_opener(std::function<bool(const std::vector<std::string>& argv)> opener);
}  // namespace testing

}  // namespace device
