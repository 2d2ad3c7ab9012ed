-- Demo users: an administrator and an operator of business unit 1, deposit 1.

INSERT INTO TA_USUARIOS (Nombre, Administrador, IdDeposito, UNegocio, verproforma) VALUES ('sa', 1, '   1', '   1', 0)
INSERT INTO TA_USUARIOS (Nombre, Administrador, IdDeposito, UNegocio, verproforma) VALUES ('operador', 0, '   1', '   1', 0)
GO

INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   1', 'CAJA 1')
GO
