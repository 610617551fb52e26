#pragma once
// Files are single-byte text; every byte crosses into and out of Qt as Latin-1 so that it
// survives a round trip unchanged.

#include <QString>
#include <string>

namespace vk {

inline QString ToQt(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string FromQt(const QString& s) {
    QByteArray bytes = s.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace vk
