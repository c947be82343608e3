#include "page_address.h"

#include "web_page.h"

#include <emscripten/val.h>

#include <string>

QString pageAddress()
{
    if (webPageAddress[0] != '\0')
        return QString::fromUtf8(webPageAddress);
    // The page's own address without its fragment: where the student who opens the link finds
    // the same program.
    const emscripten::val location = emscripten::val::global("location");
    const std::string address = location["origin"].as<std::string>()
        + location["pathname"].as<std::string>() + location["search"].as<std::string>();
    return QString::fromStdString(address);
}
