# Run by ctest (through the TEST_INCLUDE_FILES of the build folder) each time it
# starts: asks a test program for its tests and registers one ctest entry per
# test suite, so that a time-out names the suite that hung and the suites of one
# program run side by side with ctest -j. A suite of many tests is cut into
# shards of at most QV_TAILLE_TRANCHE tests (GoogleTest's own sharding, applied
# after the filter), so that no entry holds a large part of a program; with
# shards of one test, each test is an entry named after it.
#
# Variables set by the including file:
#   QV_CMAKE        the cmake program (ctest scripts do not define CMAKE_COMMAND)
#   QV_PREFIXE      entry name prefix (logic, windows, bureau)
#   QV_PROGRAMME    the test program
#   QV_LANCEUR      a command to run it through (scripts/bureau), or empty
#   QV_DELAI        time-out of each entry, in seconds
#   QV_COUT         the entry's expected cost, so that a first run (with no
#                   timings kept yet) starts the long entries first
#   QV_TAILLE_TRANCHE  most tests in one entry
#   QV_TESTS_SEULS  suites whose tests are long (whole pages printed for every
#                   paper): each of their tests is an entry of its own
#   QV_ENVIRONNEMENT   environment of the entries (a ;-list of NAME=value)
#   QV_SORTIE       the test output folder: each entry writes its screenshots
#                   and PDF files in a folder of its own there, named after it,
#                   so that entries running side by side never share a file
#   QV_ECRANS       screens of other sizes (a ;-list such as 1024x768x24), or
#                   empty; each test whose full name matches QV_SUR_ECRANS, the
#                   tests named DISABLED_ included, is also an entry of its own
#                   on each of these screens (QUELVINE_ECRAN), with the extra
#                   environment QV_ENV_ECRANS. Tests named DISABLED_ run there
#                   only.
#   QV_ECRANS_PROPRES  screens that some tests need (a ;-list of screen@regex,
#                   such as 3200x1200x24@^DeuxEcrans\.): each test whose full
#                   name matches the regex is an entry of its own on that screen.

# The environment of entry `nom`, with `extra` added: its own output folder.
function(qv_environnement nom extra resultat)
  string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" dossier "${nom}")
  set(${resultat} ${QV_ENVIRONNEMENT} ${extra} "QUELVINE_TEST_OUTPUT=${QV_SORTIE}/${dossier}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${QV_PROGRAMME}")
  add_test("${QV_PREFIXE}.non_construit" "${QV_CMAKE}" -E echo "${QV_PROGRAMME} n'est pas construit")
  set_tests_properties("${QV_PREFIXE}.non_construit" PROPERTIES WILL_FAIL TRUE)
  return()
endif()

execute_process(
  COMMAND "${QV_CMAKE}" -E env QT_QPA_PLATFORM=offscreen "${QV_PROGRAMME}" --gtest_list_tests
          --gtest_also_run_disabled_tests
  OUTPUT_VARIABLE liste
  ERROR_VARIABLE erreurs
  RESULT_VARIABLE code
  TIMEOUT 120)
if(NOT code EQUAL 0)
  # The program cannot even list its tests: one entry that fails and says why.
  string(REPLACE "\n" " " erreurs "${erreurs}")
  add_test("${QV_PREFIXE}.liste_impossible" "${QV_CMAKE}" -E echo
           "${QV_PROGRAMME} --gtest_list_tests : ${code} ${erreurs}")
  set_tests_properties("${QV_PREFIXE}.liste_impossible" PROPERTIES WILL_FAIL TRUE)
  return()
endif()

# --gtest_list_tests prints each suite name at the start of a line, ending with
# a dot, then its tests indented by two spaces; typed and parameterised tests
# add a comment after "  # ".
string(REPLACE ";" "\\;" liste "${liste}")
string(REPLACE "\n" ";" lignes "${liste}")
set(suites "")
set(suite "")
set(sur_ecrans "")
set(tous "")
foreach(ligne IN LISTS lignes)
  if(ligne MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set("nombre_${suite}" 0)
    set("tests_${suite}" "")
  elseif(ligne MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
    set(test "${CMAKE_MATCH_1}")
    list(APPEND tous "${suite}.${test}")
    if(QV_ECRANS AND "${suite}.${test}" MATCHES "${QV_SUR_ECRANS}")
      list(APPEND sur_ecrans "${suite}.${test}")
    endif()
    if(NOT suite MATCHES "(^|/)DISABLED_" AND NOT test MATCHES "^DISABLED_")
      math(EXPR "nombre_${suite}" "${nombre_${suite}} + 1")
      list(APPEND "tests_${suite}" "${test}")
    endif()
  endif()
endforeach()

foreach(suite IN LISTS suites)
  set(n "${nombre_${suite}}")
  if(n EQUAL 0)
    continue()
  endif()
  if(QV_TAILLE_TRANCHE EQUAL 1 OR (QV_TESTS_SEULS AND suite MATCHES "${QV_TESTS_SEULS}"))
    # One entry per test, named after it.
    foreach(test IN LISTS "tests_${suite}")
      set(nom "${QV_PREFIXE}.${suite}.${test}")
      add_test("${nom}" ${QV_LANCEUR} "${QV_PROGRAMME}" --gtest_brief=1 "--gtest_filter=${suite}.${test}")
      qv_environnement("${nom}" "" env)
      set_tests_properties("${nom}" PROPERTIES TIMEOUT "${QV_DELAI}" LABELS "${QV_PREFIXE}"
                           COST "${QV_COUT}" ENVIRONMENT "${env}")
    endforeach()
    continue()
  endif()
  math(EXPR tranches "(${n} + ${QV_TAILLE_TRANCHE} - 1) / ${QV_TAILLE_TRANCHE}")
  math(EXPR derniere "${tranches} - 1")
  foreach(i RANGE ${derniere})
    if(tranches EQUAL 1)
      set(nom "${QV_PREFIXE}.${suite}")
      qv_environnement("${nom}" "" env)
    else()
      math(EXPR numero "${i} + 1")
      set(nom "${QV_PREFIXE}.${suite}.${numero}-sur-${tranches}")
      qv_environnement("${nom}" "GTEST_TOTAL_SHARDS=${tranches};GTEST_SHARD_INDEX=${i}" env)
    endif()
    add_test("${nom}" ${QV_LANCEUR} "${QV_PROGRAMME}" --gtest_brief=1 --gtest_shuffle "--gtest_filter=${suite}.*")
    set_tests_properties("${nom}" PROPERTIES TIMEOUT "${QV_DELAI}" LABELS "${QV_PREFIXE}"
                         COST "${QV_COUT}")
    if(env)
      set_tests_properties("${nom}" PROPERTIES ENVIRONMENT "${env}")
    endif()
  endforeach()
endforeach()

# One test, the DISABLED_ ones included, as an entry of its own on a screen of
# the size `ecran` (such as 1024x768x24), with the extra environment `extra`.
function(qv_entree_ecran test ecran extra)
  string(REGEX REPLACE "x[0-9]+$" "" court "${ecran}")
  set(nom "${QV_PREFIXE}-${court}.${test}")
  add_test("${nom}" ${QV_LANCEUR} "${QV_PROGRAMME}" --gtest_brief=1 --gtest_also_run_disabled_tests
           "--gtest_filter=${test}")
  qv_environnement("${nom}" "QUELVINE_ECRAN=${ecran};${extra}" env)
  set_tests_properties("${nom}" PROPERTIES TIMEOUT "${QV_DELAI}" LABELS "${QV_PREFIXE}" COST "${QV_COUT}"
                       ENVIRONMENT "${env}")
endfunction()

# On the other screens, each of those tests is an entry of its own.
foreach(ecran IN LISTS QV_ECRANS)
  foreach(test IN LISTS sur_ecrans)
    qv_entree_ecran("${test}" "${ecran}" "${QV_ENV_ECRANS}")
  endforeach()
endforeach()

# The tests that need a screen of their own.
foreach(paire IN LISTS QV_ECRANS_PROPRES)
  if(NOT paire MATCHES "^([0-9]+x[0-9]+x[0-9]+)@(.+)$")
    message(FATAL_ERROR "QV_ECRANS_PROPRES : ${paire} (écran@motif attendu)")
  endif()
  set(ecran "${CMAKE_MATCH_1}")
  set(motif "${CMAKE_MATCH_2}")
  foreach(test IN LISTS tous)
    if(test MATCHES "${motif}")
      qv_entree_ecran("${test}" "${ecran}" "")
    endif()
  endforeach()
endforeach()
