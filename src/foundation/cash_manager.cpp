/*
 * Each getter and setter pair goes straight to the saved values under one shared key, with no copy
 * held here, so both must keep the same key text.
 */
#include "foundation/cash_manager.h"

#include "foundation/saved_values.h"

namespace sandtown {
namespace {

// Applied on writes only, so a getter returns the stored number as it is; setting 12000 stores
// 9999.
int Capped(int value) { return value > 10000 ? 9999 : value; }

}  // namespace

int CashManager::Item1() const { return saved::ReadProtectedInt("Item1", 0); }
void CashManager::SetItem1(int value) { saved::WriteProtectedInt("Item1", Capped(value)); }
int CashManager::Item2() const { return saved::ReadProtectedInt("Item2", 0); }
void CashManager::SetItem2(int value) { saved::WriteProtectedInt("Item2", Capped(value)); }
int CashManager::Item3() const { return saved::ReadProtectedInt("Item3", 0); }
void CashManager::SetItem3(int value) { saved::WriteProtectedInt("Item3", Capped(value)); }
int CashManager::Item4() const { return saved::ReadProtectedInt("Item4", 0); }
void CashManager::SetItem4(int value) { saved::WriteProtectedInt("Item4", Capped(value)); }

}  // namespace sandtown
