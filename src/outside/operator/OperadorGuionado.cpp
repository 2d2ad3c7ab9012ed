#include "outside/operator/OperadorGuionado.h"

#include <QDialog>
#include <algorithm>

namespace operador {

OperadorGuionado& OperadorGuionado::EsperaMensaje(const QString& texto, int respuesta,
                                                  const QString& titulo) {
    pasos_.push_back(Paso{"MsgBox", texto, false, titulo, respuesta, {}, {}, {}});
    return *this;
}

OperadorGuionado& OperadorGuionado::EsperaMensajeQueContiene(const QString& parte, int respuesta,
                                                             const QString& titulo) {
    pasos_.push_back(Paso{"MsgBox", parte, true, titulo, respuesta, {}, {}, {}});
    return *this;
}

OperadorGuionado& OperadorGuionado::Haciendo(std::function<void()> antes) {
    if (!pasos_.empty()) pasos_.back().antes = std::move(antes);
    return *this;
}

OperadorGuionado& OperadorGuionado::EsperaEntrada(const QString& parte, const QString& respuesta) {
    pasos_.push_back(Paso{"InputBox", parte, true, QString(), 0, respuesta, {}, {}});
    return *this;
}

OperadorGuionado& OperadorGuionado::EsperaClave(const QString& parte, const QString& respuesta) {
    pasos_.push_back(Paso{"InputBoxClave", parte, true, QString(), 0, respuesta, {}, {}});
    return *this;
}

OperadorGuionado& OperadorGuionado::EsperaDialogo(const QString& nombre,
                                                  std::function<int(QDialog&)> accion) {
    pasos_.push_back(Paso{"Modal", nombre, false, QString(), 0, {}, std::move(accion), {}});
    return *this;
}

void OperadorGuionado::Falla(const QString& m) {
    fallas_ << m;
    if (alFallar_) alFallar_(m);
    throw PromptInesperado(m);
}

void OperadorGuionado::Comprueba(const Paso& p, const QString& tipo, const QString& texto,
                                 const QString& titulo) {
    if (p.tipo != tipo)
        Falla(QString("expected a %1 \"%2\", got a %3 \"%4\"").arg(p.tipo, p.texto, tipo, texto));
    bool textoOk = p.parcial ? texto.contains(p.texto) : texto == p.texto;
    if (!textoOk)
        Falla(QString("%1: expected text %2\"%3\", got \"%4\"")
                  .arg(tipo, p.parcial ? "containing " : "", p.texto, texto));
    if (!p.titulo.isNull() && p.titulo != titulo)
        Falla(QString("%1 \"%2\": expected title \"%3\", got \"%4\"").arg(tipo, texto, p.titulo, titulo));
}

int OperadorGuionado::MsgBox(const QString& texto, int estilo, const QString& titulo) {
    vistos_.push_back(Visto{"MsgBox", texto, titulo, estilo});
    if (pasos_.empty()) Falla(QString("unexpected message box \"%1\" titled \"%2\"").arg(texto, titulo));
    Paso p = pasos_.front();
    pasos_.pop_front();
    Comprueba(p, "MsgBox", texto, titulo);
    if (p.antes) p.antes();
    auto botones = BotonesDeEstilo(estilo);
    if (std::find(botones.begin(), botones.end(), p.respuesta) == botones.end())
        Falla(QString("message box \"%1\" of style %2 has no button for the answer %3")
                  .arg(texto)
                  .arg(estilo)
                  .arg(p.respuesta));
    return p.respuesta;
}

QString OperadorGuionado::Entrada(const QString& tipo, const QString& mensaje, const QString& titulo) {
    vistos_.push_back(Visto{tipo, mensaje, titulo, 0});
    if (pasos_.empty())
        Falla(QString("unexpected %1 \"%2\"")
                  .arg(tipo == QLatin1String("InputBox") ? QStringLiteral("input box")
                                                         : QStringLiteral("password box"),
                       mensaje));
    Paso p = pasos_.front();
    pasos_.pop_front();
    Comprueba(p, tipo, mensaje, titulo);
    if (p.antes) p.antes();
    return p.entrada;
}

QString OperadorGuionado::InputBox(const QString& mensaje, const QString& titulo, const QString&) {
    return Entrada(QStringLiteral("InputBox"), mensaje, titulo);
}

QString OperadorGuionado::InputBoxClave(const QString& mensaje, const QString& titulo) {
    return Entrada(QStringLiteral("InputBoxClave"), mensaje, titulo);
}

int OperadorGuionado::EjecutaModal(QDialog& dialogo) {
    vistos_.push_back(Visto{"Modal", dialogo.objectName(), dialogo.windowTitle(), 0});
    if (pasos_.empty()) Falla(QString("unexpected dialog \"%1\"").arg(dialogo.objectName()));
    Paso p = pasos_.front();
    pasos_.pop_front();
    Comprueba(p, "Modal", dialogo.objectName(), dialogo.windowTitle());
    if (p.antes) p.antes();
    return p.accion ? p.accion(dialogo) : QDialog::Rejected;
}

OperadorGuionado& OperadorGuionado::EsperaArchivo(const QString& parteTitulo, const QString& ruta) {
    pasos_.push_back(Paso{"Archivo", parteTitulo, true, QString(), 0, ruta, {}, {}});
    return *this;
}

QString OperadorGuionado::EligeArchivo(const QString& titulo, const QString& filtro) {
    vistos_.push_back(Visto{"Archivo", titulo, filtro, 0});
    if (pasos_.empty()) Falla(QString("unexpected file dialog \"%1\"").arg(titulo));
    Paso p = pasos_.front();
    pasos_.pop_front();
    Comprueba(p, "Archivo", titulo, QString());
    if (p.antes) p.antes();
    return p.entrada;
}

QString OperadorGuionado::EligeArchivoGuardar(const QString& titulo, const QString& filtro, const QString&) {
    return EligeArchivo(titulo, filtro);
}

QStringList OperadorGuionado::DescribePendientes() const {
    QStringList l;
    for (const auto& p : pasos_) l << QString("%1 \"%2\"").arg(p.tipo, p.texto);
    return l;
}

}  // namespace operador
