# The Swiss Ephemeris header lies in /usr/include, on every library's path,
# so the include path cannot keep it out: this check reads the sources
# instead. Only planets/ may include it (its macros, OK, ERR, TRUE, would
# leak into whatever included it), and the benchmarks that time its raw
# calls beside ours (the planets alone, and the batch with them).
file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
set(offenders)
foreach(source IN LISTS sources)
  if(source MATCHES "^(build|planets/|bench/bench_(planets|batch)\\.cpp$)" OR source MATCHES "/build")
    continue()
  endif()
  file(STRINGS ${SOURCE}/${source} lines REGEX "#[ \t]*include[ \t]*[<\"](swephexp|sweodef)\\.h[>\"]")
  if(lines)
    list(APPEND offenders ${source})
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "the Swiss Ephemeris header is included outside planets/: ${offenders}")
endif()
message(STATUS "the Swiss Ephemeris header is included in planets/ only")
