// Precompiled for the test programs: the widgets set, GoogleTest and Qt Test.
#pragma once
#include "widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
