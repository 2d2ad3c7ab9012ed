#pragma once
// The two caches that keep a save of a thousand rows from translating and compiling a thousand
// statements: the prepared statements of a connection, by translated text (the least used goes
// when it is full), and, within one batch, the translations of the statements of one shape.
#include "outside/ado/Error.h"
#include "outside/ado/embedded/SentenciaSqlite.h"
#include "outside/ado/embedded/Traductor.h"
#include "outside/ado/embedded/Valores.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace ado::embebido {

class EsquemaSqlite;

// A statement ready to run: what each parameter's column asks of it, and how each result column
// reads back.
struct Preparada {
    SentenciaSqlite sentencia;
    std::vector<Conversion> conversiones;
    std::vector<PlanColumna> columnas;
    uint64_t uso = 0;
};

class CachePreparadas {
  public:
    void Usa(sqlite3* db) {
        db_ = db;
        Limpia();
    }
    void Limpia() { preparadas_.clear(); }
    // The prepared form of the translation of [desde, hasta); nullptr and the errors when SQLite
    // does not take it.
    Preparada* Prepara(const Traduccion& tr, int desde, int hasta, const Lexico& lex, EsquemaSqlite& esquema,
                       std::vector<Error>& errores);

  private:
    sqlite3* db_ = nullptr;
    uint64_t usos_ = 0;
    std::unordered_map<QString, std::unique_ptr<Preparada>> preparadas_;
};

// The statements of a batch last translated from scratch, the most recent first: a statement of
// the same shape (the same tokens, its literals differing only where the translation made them
// parameters) takes their translation with its token indexes moved.
class Moldes {
  public:
    // The translation of [desde, hasta) made from one of `traducciones`, when one has its shape.
    std::optional<Traduccion> Busca(const Lexico& lex, const std::vector<Traduccion>& traducciones, int desde,
                                    int hasta);
    // Translation `traduccion` of [desde, hasta) was made from scratch.
    void Anota(int traduccion, int desde, int hasta);

  private:
    struct Molde {
        int traduccion;  // index into the batch's translations
        int desde;
        int hasta;
    };
    std::vector<Molde> moldes_;
};

}  // namespace ado::embebido
