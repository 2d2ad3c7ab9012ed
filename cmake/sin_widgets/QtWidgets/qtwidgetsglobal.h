// Stands first in the include path of the documents' check (src/CMakeLists.txt): every QtWidgets
// header includes its module's qtwidgetsglobal.h, so one reached from a document's file by its
// module path stops the build here.
#error "A form's document reaches a QtWidgets header: it must reach the operator through its port."
