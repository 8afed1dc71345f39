// The Swiss Ephemeris, opened on the first call of the planets rather than
// when the program starts (lazy/LazyLibrary.h): the functions this folder
// calls, each forwarded to the library's own. A function of the library not
// forwarded here does not link; add it here. Where the library cannot be
// opened a call fails as the library's own failing calls do, with ERR and
// the message, and the callers report it as any other.
#include <swephexp.h>

#include <cstdio>

#include "lazy/LazyLibrary.h"

namespace {

lazy::Library kSwissEphemeris(TAROVEL_SWE_SONAME);

int32 Unavailable(char* serr) {
  if (serr) std::snprintf(serr, AS_MAXCH, "the Swiss Ephemeris (%s) could not be loaded", kSwissEphemeris.soname());
  return ERR;
}

}  // namespace

int32 swe_calc_ut(double tjd_ut, int32 ipl, int32 iflag, double* xx, char* serr) {
  static const auto real = kSwissEphemeris.Function<decltype(&swe_calc_ut)>("swe_calc_ut");
  return real ? real(tjd_ut, ipl, iflag, xx, serr) : Unavailable(serr);
}

int32 swe_rise_trans(double tjd_ut, int32 ipl, char* starname, int32 epheflag, int32 rsmi, double* geopos,
                     double atpress, double attemp, double* tret, char* serr) {
  static const auto real = kSwissEphemeris.Function<decltype(&swe_rise_trans)>("swe_rise_trans");
  return real ? real(tjd_ut, ipl, starname, epheflag, rsmi, geopos, atpress, attemp, tret, serr) : Unavailable(serr);
}

// Called only on a position the library gave, so never without it.
void swe_azalt(double tjd_ut, int32 calc_flag, double* geopos, double atpress, double attemp, double* xin,
               double* xaz) {
  static const auto real = kSwissEphemeris.Function<decltype(&swe_azalt)>("swe_azalt");
  if (real) real(tjd_ut, calc_flag, geopos, atpress, attemp, xin, xaz);
}

void swe_set_ephe_path(const char* path) {
  static const auto real = kSwissEphemeris.Function<decltype(&swe_set_ephe_path)>("swe_set_ephe_path");
  if (real) real(path);
}

void swe_close() {
  static const auto real = kSwissEphemeris.Function<decltype(&swe_close)>("swe_close");
  if (real) real();
}

void swe_set_sid_mode(int32 sid_mode, double t0, double ayan_t0) {
  static const auto real = kSwissEphemeris.Function<decltype(&swe_set_sid_mode)>("swe_set_sid_mode");
  if (real) real(sid_mode, t0, ayan_t0);
}

int32 swe_get_ayanamsa_ex_ut(double tjd_ut, int32 iflag, double* daya, char* serr) {
  static const auto real = kSwissEphemeris.Function<decltype(&swe_get_ayanamsa_ex_ut)>("swe_get_ayanamsa_ex_ut");
  return real ? real(tjd_ut, iflag, daya, serr) : Unavailable(serr);
}

double swe_deltat_ex(double tjd, int32 iflag, char* serr) {
  static const auto real = kSwissEphemeris.Function<decltype(&swe_deltat_ex)>("swe_deltat_ex");
  if (real) return real(tjd, iflag, serr);
  Unavailable(serr);
  return 0;
}
