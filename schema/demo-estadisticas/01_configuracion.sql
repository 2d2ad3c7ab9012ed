-- The command time-out of the sessions, in seconds.

INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio, ValorAux) VALUES ('BaseDeDatos', 'TIMEOUT', '360', 0, NULL)
GO
