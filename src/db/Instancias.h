#pragma once
// The session's data-layer objects and the session values the data layer reads. The session
// fills and releases them; every instance reaches the main one as gDB.
#include "db/DB_Dll.h"
#include "outside/platform/AutoInstancia.h"

#include <functional>

// The main connection of the session.
inline plataforma::AutoInstancia<DB_Dll> gDB;
// The statistics database.
inline plataforma::AutoInstancia<DB_Dll> gDBEstadisticas;
// Created by the list lookup window; never opened.
inline plataforma::AutoInstancia<DB_Dll> gDBUDBC;
// Consulted only by EjecutaConsultaRSQL.
inline plataforma::AutoInstancia<DB_Dll> gDBRSQL;

// Key "SS_CONFIDENCIALIDAD" of the configuration: texts on accounting entries go through the
// row-security views. The configuration load sets it.
inline bool gSS_Confidencialidad = false;

// The session-end steps that can still run when the program must end on a lost connection the
// operator gave up on (the logout row cannot be written, but objects are released and files
// closed). The session registers them at its start; an empty function runs nothing.
void RegistraCierreDeSesion(std::function<void()> Pasos);
// Runs the registered steps (an error in them does not stop the end) and ends the process.
[[noreturn]] void TerminaPorConexionPerdida();
