-- The company the reports' letterhead names: the keys the report heading formulas read.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('EMPRESA', 'NOMBRE', 'DISTRIBUIDORA DEL LITORAL S.A.')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('EMPRESA', 'CALLE', 'Av. Pellegrini')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('EMPRESA', 'NUMERO', '1250')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('EMPRESA', 'PISO', 'PB')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('EMPRESA', 'LOCALIDAD', 'Rosario, Santa Fe')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('EMPRESA', 'Telefono', '(0341) 555-0100')
GO
