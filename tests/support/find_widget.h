#pragma once
#include <QAnyStringView>
#include <QObject>
#include <QWidget>
#include <type_traits>

namespace rh::test {

// Every lookup of a form's widget by objectName goes through here: a
// missing name, or a widget of another type, fails the running test with
// both names instead of crashing the whole test executable.

// The descendant of `root` named `name` of type `type`; on a miss the
// running test fails and nullptr comes back.
QObject* findNamed(const QObject* root, QAnyStringView name, const QMetaObject& type, const char* file, int line);

// As findNamed, typed.
template <typename W>
W* findWidget(const QObject* root, QAnyStringView name, const char* file = __builtin_FILE(),
              int line = __builtin_LINE())
{
    return static_cast<W*>(findNamed(root, name, W::staticMetaObject, file, line));
}

// For use inside expressions (`child<QPushButton>(&form, "Ok")->click()`):
// on a miss the running test has failed with the name, and what comes back
// is a stand-in W that belongs to `root` but to no layout, so the test runs
// on to its next check instead of crashing the executable.
template <typename W>
W* child(const QObject* root, QAnyStringView name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (W* found = findWidget<W>(root, name, file, line))
        return found;
    QObject* owner = const_cast<QObject*>(root);
    if constexpr (std::is_base_of_v<QWidget, W>)
        return new W(qobject_cast<QWidget*>(owner));
    else
        return new W(owner);
}

// For programs outside a test run (the demo and screenshot tools): the
// widget, or the program ends naming the one it could not find.
template <typename W>
W* widgetOrExit(const QObject* root, QAnyStringView name)
{
    const QString wanted = name.toString();
    W* found = root ? root->findChild<W*>(wanted) : nullptr;
    if (!found)
        qFatal("no %s named \"%s\" in the form", W::staticMetaObject.className(), qPrintable(wanted));
    return found;
}

}  // namespace rh::test

// Declares `var` as the widget of `Type` named `name` under `root`; a wrong
// name or type fails the test and returns from the test function.
#define RH_FIND(var, Type, root, name)                                                    \
    Type* var = ::rh::test::findWidget<Type>((root), (name), __FILE__, __LINE__);         \
    if (!var)                                                                              \
    return
