#pragma once
// Filters that see every event of the program before its widgets do.

#include <QCoreApplication>

namespace brennvik {

// Installs a filter of this kind on the application, the first time only.
template <class Filter>
void InstallApplicationFilterOnce() {
    static Filter *filter = nullptr;
    if (filter || !QCoreApplication::instance()) return;
    filter = new Filter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace brennvik
