#ifndef PASSWORDRULES_H
#define PASSWORDRULES_H

#include <QString>

// What a new password must contain. Only the ASCII letters, digits and the listed
// punctuation count; no state, any thread.
bool containsDigit(QString text);
bool containsLowerCase(QString text);
bool containsUpperCase(QString text);
// One of ; , : _ = + | / ? ^ & ! . @ $ # * ( ) % ~ < > { }
// (not the hyphen, backslash, blank, quotes, grave accent or square brackets).
bool containsSpecialChar(QString text);
// A UTF-16 code unit above 127.
bool containsNonAscii(QString text);

// The text without its code units above 127.
QString withoutNonAscii(const QString &text);

#endif // PASSWORDRULES_H
