#pragma once
// Rubies the screen has shown as earned that have not reached the balance yet: sprites in
// the air, the rest of a claim still being launched. They are journalled in the store with
// the balance they will be added to, so nothing is lost to a crash mid-flight (the next start
// pays them) and nothing is paid twice (every balance write updates the journal first).
namespace Lumora {

class PromisedRubies {
 public:
  // Rubies owed now (0 when nothing is journalled).
  static int Pending();
  // Owes `count` more rubies; a count of 0 or less changes nothing.
  static void Promise(int count);
  // Pays `count` owed rubies into the balance: a credit with its events. Paying more than is
  // owed still pays in full (the owed count stops at 0).
  static void Pay(int count);
  // True while Pay credits the balance (those rubies were counted when promised).
  static bool Paying();
  // At start: completes a balance write that a crash cut off, then pays what the last run owed.
  static void SettleFromLastRun();

  // The currency calls this before every write of the balance; may throw PrefsStoreError,
  // in which case the balance must not be written either.
  static void BeforeBalanceWrite(int newBalance);

  PromisedRubies() = delete;
};

}  // namespace Lumora
