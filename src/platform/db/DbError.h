#pragma once

#include <QString>

#include <stdexcept>

namespace vm::db {

// The error numbers the program branches on, as the old database engine numbered them.
namespace err {
constexpr int ObjectNotSet = 91;
constexpr int DatabaseExists = 3204;
constexpr int TableExists = 3010;
constexpr int NoCurrentRecord = 3021;
constexpr int Duplicate = 3022;
constexpr int FileNotFound = 3024;
constexpr int ReadOnly = 3027;
constexpr int BadPath = 3044;
constexpr int FileInUse = 3051;
constexpr int SqlSyntax = 3075;
constexpr int NoSuchTable = 3078;
constexpr int UnknownField = 3061;
constexpr int FieldTooSmall = 3163;
constexpr int FieldExists = 3191;
constexpr int Locked = 3260;
constexpr int ItemNotFound = 3265;
constexpr int NotUpdatable = 3251;
constexpr int PrimaryKeyExists = 3283;
constexpr int IndexExists = 3284;
constexpr int ZeroLengthString = 3315;
constexpr int NotADatabase = 3343;
constexpr int NumericOverflow = 3349;
constexpr int OpenedExclusively = 3356;
constexpr int TypeMismatch = 3421;
constexpr int Generic = 3000;
} // namespace err

// A failure of the data-access layer: the engine's number and an Italian description.
class DbError : public std::runtime_error
{
public:
    DbError(int number, const QString &description)
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
    {
    }

    int number() const { return m_number; }
    const QString &description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

} // namespace vm::db
