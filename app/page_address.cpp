#include "page_address.h"

#include "web_page.h"

QString pageAddress()
{
    return QString::fromUtf8(webPageAddress);
}
