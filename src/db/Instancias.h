#pragma once
// The session's data-layer objects and the session values the data layer reads, all members of one
// object: the session fills and releases them, and a test starts again from nothing with a single
// assignment (gEstadoDatos = EstadoDatos{}). The names the program uses (gDB ...) refer to its
// members; every instance reaches the main one as gDB.
#include "db/DB_Dll.h"
#include "outside/platform/AutoInstancia.h"

#include <functional>

struct EstadoDatos {
    // The main connection of the session.
    plataforma::AutoInstancia<DB_Dll> gDB;
    // The statistics database.
    plataforma::AutoInstancia<DB_Dll> gDBEstadisticas;
    // Created by the list lookup window; never opened.
    plataforma::AutoInstancia<DB_Dll> gDBUDBC;
    // Consulted only by EjecutaConsultaRSQL.
    plataforma::AutoInstancia<DB_Dll> gDBRSQL;
    // Key "SS_CONFIDENCIALIDAD" of the configuration: texts on accounting entries go through the
    // row-security views. The configuration load sets it.
    bool gSS_Confidencialidad = false;
    // What must still run when the program ends on a lost connection (RegistraCierreDeSesion).
    std::function<void()> CierreDeSesion;
    // The connection list file's path once written, and the port appended to its servers.
    QString RutaBases;
    QString PuertoBases;
};

// The one object; its members are reached by the names below.
inline EstadoDatos gEstadoDatos;

inline plataforma::AutoInstancia<DB_Dll>& gDB = gEstadoDatos.gDB;
inline plataforma::AutoInstancia<DB_Dll>& gDBEstadisticas = gEstadoDatos.gDBEstadisticas;
inline plataforma::AutoInstancia<DB_Dll>& gDBUDBC = gEstadoDatos.gDBUDBC;
inline plataforma::AutoInstancia<DB_Dll>& gDBRSQL = gEstadoDatos.gDBRSQL;
inline bool& gSS_Confidencialidad = gEstadoDatos.gSS_Confidencialidad;

// The session-end steps that can still run when the program must end on a lost connection the
// operator gave up on (the logout row cannot be written, but objects are released and files
// closed). The session registers them at its start; an empty function runs nothing.
void RegistraCierreDeSesion(std::function<void()> Pasos);
// Runs the registered steps (an error in them does not stop the end) and ends the process.
[[noreturn]] void TerminaPorConexionPerdida();
