# The model's guard: a folder of stand-ins for every header of Qt's Gui and Widgets modules, each
# an #error, put first on the include path of the model's own targets. Qt's root include folder
# comes with Qt Core, so without it <QtWidgets/QWidget> or "QtGui/QColor" would compile in a model
# file. Never on a GUI target: Qt's own headers include <QtGui/...>.
#   guard/QtGui/<name>, guard/QtWidgets/<name>   the module spellings (<QtGui/QColor>)
#   guard/bare/<name>                            the bare names (<QWidget>, "qcolor.h", <QtGui>),
#                                                but for a name Qt Core holds too: Core wins.
# Sets EDITOR_QT_Core_HEADERS, EDITOR_QT_Gui_HEADERS and EDITOR_QT_Widgets_HEADERS (Qt's header
# folders, empty when not found; the layering test reads them too) and EDITOR_MODEL_GUARD.
set(EDITOR_MODEL_GUARD ${PROJECT_BINARY_DIR}/guard)

function(editor_write_model_guard)
  foreach(module Core Gui Widgets)
    get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER dirs INCLUDE REGEX "/Qt${module}$")
    list(APPEND dirs "")
    list(GET dirs 0 dir)
    set(EDITOR_QT_${module}_HEADERS ${dir} PARENT_SCOPE)
    set(qt_${module} ${dir})
  endforeach()

  # The stand-ins, by path under the guard.
  set(stubs)
  set(bare)
  foreach(module Gui Widgets)
    if(qt_${module})
      file(GLOB names LIST_DIRECTORIES false RELATIVE ${qt_${module}} ${qt_${module}}/*)
      list(APPEND bare ${names})
      list(TRANSFORM names PREPEND Qt${module}/)
      list(APPEND stubs ${names})
    endif()
  endforeach()
  if(qt_Core AND bare)
    file(GLOB core_names LIST_DIRECTORIES false RELATIVE ${qt_Core} ${qt_Core}/*)
    list(REMOVE_ITEM bare ${core_names})
  endif()
  list(REMOVE_DUPLICATES bare)
  list(TRANSFORM bare PREPEND bare/)
  list(APPEND stubs ${bare})

  # Written only when one is missing or the list or the message changed, so a reconfigure touches
  # none. One Qt no longer has a header for goes, so none can hide a Qt Core header.
  set(why "a Qt Gui or Widgets header in a model file (the model links Qt Core alone)")
  set(manifest ${PROJECT_BINARY_DIR}/guard_stubs.txt)
  string(JOIN "\n" wanted "${why}" ${stubs})
  set(written "")
  if(EXISTS ${manifest})
    file(READ ${manifest} written)
  endif()
  set(missing)
  if(written STREQUAL wanted)
    foreach(stub ${stubs})
      if(NOT EXISTS ${EDITOR_MODEL_GUARD}/${stub})
        list(APPEND missing ${stub})
      endif()
    endforeach()
  else()
    set(missing ${stubs})
    file(GLOB_RECURSE stale RELATIVE ${EDITOR_MODEL_GUARD} ${EDITOR_MODEL_GUARD}/*)
    if(stale AND stubs)
      list(REMOVE_ITEM stale ${stubs})
    endif()
    if(stale)
      list(TRANSFORM stale PREPEND ${EDITOR_MODEL_GUARD}/)
      file(REMOVE ${stale})
    endif()
  endif()
  foreach(stub ${missing})
    string(REGEX REPLACE "^bare/" "" spelling ${stub})
    # file(CONFIGURE) leaves a stand-in that is already right untouched.
    file(CONFIGURE OUTPUT ${EDITOR_MODEL_GUARD}/${stub} @ONLY CONTENT "#error \"${spelling}: ${why}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${manifest} @ONLY CONTENT "${wanted}")
endfunction()
editor_write_model_guard()

# Puts the guard first on a model target's include path.
function(editor_model_guard target)
  target_include_directories(${target} BEFORE PRIVATE ${EDITOR_MODEL_GUARD} ${EDITOR_MODEL_GUARD}/bare)
endfunction()
