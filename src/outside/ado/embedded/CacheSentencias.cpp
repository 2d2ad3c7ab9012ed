#include "outside/ado/embedded/CacheSentencias.h"

#include "outside/ado/embedded/Errores.h"
#include "outside/ado/embedded/EsquemaSqlite.h"

#include <sqlite3.h>
#include <algorithm>
#include <cstring>

namespace ado::embebido {

namespace {

constexpr size_t kCapacidadPreparadas = 128;
constexpr size_t kMoldes = 8;

// Whether the statement [desde, hasta) has the shape of the translated one [mDesde, ...): the same
// tokens, spacing and words (in the same case), its literals differing only where the translation
// made them parameters. The translation of such a statement is the same text with the same rules,
// its token indexes moved; a batch of a thousand rows of one table is translated once.
bool MismaForma(const Lexico& lex, int mDesde, const Traduccion& molde, int desde, int hasta) {
    const std::vector<Token>& t = lex.tokens;
    const QChar* f = lex.fuente.data();
    size_t p = 0;  // the molde's next parameter (in token order)
    for (int k = 0; k < hasta - desde; ++k) {
        const Token& a = t[static_cast<size_t>(mDesde + k)];
        const Token& b = t[static_cast<size_t>(desde + k)];
        if (a.tipo != b.tipo || a.espacioAntes != b.espacioAntes) return false;
        if (p < molde.parametros.size() && molde.parametros[p] == mDesde + k) {
            ++p;
            continue;
        }
        // Same length already: the characters are compared as memory, in place.
        if (a.largo != b.largo || a.prefijoN != b.prefijoN || a.comillasDobladas != b.comillasDobladas ||
            std::memcmp(f + a.inicio, f + b.inicio, static_cast<size_t>(a.largo) * sizeof(QChar)) != 0)
            return false;
    }
    return true;
}

// The molde's translation for the statement that starts at `desde`.
Traduccion Desplazada(const Traduccion& molde, int mDesde, int desde) {
    const int d = desde - mDesde;
    const auto mueve = [d](int i) { return i >= 0 ? i + d : i; };
    Traduccion tr;
    tr.texto = molde.texto;
    tr.verbo = molde.verbo;
    tr.tabla = mueve(molde.tabla);
    tr.finTabla = molde.finTabla;
    tr.parametros.reserve(molde.parametros.size());
    for (int i : molde.parametros) tr.parametros.push_back(i + d);
    tr.destinos = molde.destinos;
    for (Destino& x : tr.destinos) {
        x.columna = mueve(x.columna);
        x.calificador = mueve(x.calificador);
    }
    tr.columnasInsert.reserve(molde.columnasInsert.size());
    for (int i : molde.columnasInsert) tr.columnasInsert.push_back(i + d);
    return tr;
}

}  // namespace

std::optional<Traduccion> Moldes::Busca(const Lexico& lex, const std::vector<Traduccion>& traducciones,
                                        int desde, int hasta) {
    for (size_t k = 0; k < moldes_.size(); ++k) {
        const Molde m = moldes_[k];
        const Traduccion& molde = traducciones[static_cast<size_t>(m.traduccion)];
        if (m.hasta - m.desde != hasta - desde || !MismaForma(lex, m.desde, molde, desde, hasta)) continue;
        std::rotate(moldes_.begin(), moldes_.begin() + static_cast<long>(k),
                    moldes_.begin() + static_cast<long>(k) + 1);
        return Desplazada(molde, m.desde, desde);
    }
    return std::nullopt;
}

void Moldes::Anota(int traduccion, int desde, int hasta) {
    if (moldes_.size() == kMoldes) moldes_.pop_back();
    moldes_.insert(moldes_.begin(), Molde{traduccion, desde, hasta});
}

Preparada* CachePreparadas::Prepara(const Traduccion& tr, int desde, int hasta, const Lexico& lex,
                                    EsquemaSqlite& esquema, std::vector<Error>& errores) {
    ++usos_;
    auto it = preparadas_.find(tr.texto);
    if (it != preparadas_.end()) {
        it->second->uso = usos_;
        return it->second.get();
    }
    const char* resto = nullptr;
    const QByteArray utf8 = tr.texto.toUtf8();
    SentenciaSqlite st(db_, utf8, SQLITE_PREPARE_PERSISTENT, &resto);
    if (!st.Valida()) {
        if (sqlite3_errcode(db_) == SQLITE_OK) {
            errores.push_back(ErrorDeSintaxis(QStringLiteral("La instrucción está vacía.")));
            return nullptr;
        }
        auto e = ErroresDeSqlite(sqlite3_extended_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)),
                                 QString::fromLatin1(TextoVerbo(tr.verbo)),
                                 tr.tabla >= 0 ? NombreDe(lex, tr.tabla) : QString());
        errores.insert(errores.end(), e.begin(), e.end());
        return nullptr;
    }
    if (resto && QByteArray(resto).trimmed().size() > 0) {
        errores.push_back(ErrorDeSintaxis(QStringLiteral("Sintaxis incorrecta cerca de '%1'.")
                                              .arg(QString::fromUtf8(resto).trimmed().left(40))));
        return nullptr;
    }
    auto p = std::make_unique<Preparada>();
    p->conversiones = esquema.Conversiones(tr, lex, desde, hasta);
    p->columnas = PlanDeColumnas(db_, st.Stmt());
    p->sentencia = std::move(st);
    p->uso = usos_;
    if (preparadas_.size() >= kCapacidadPreparadas) {
        auto viejo = preparadas_.begin();
        for (auto k = preparadas_.begin(); k != preparadas_.end(); ++k)
            if (k->second->uso < viejo->second->uso) viejo = k;
        preparadas_.erase(viejo);
    }
    Preparada* r = p.get();
    preparadas_.emplace(tr.texto, std::move(p));
    return r;
}

}  // namespace ado::embebido
