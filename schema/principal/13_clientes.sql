-- Clients: the account of the reception's filter frame is a client, found by its code or by its
-- alternative code; the lookup lists those not discharged.

CREATE TABLE dbo.VT_CLIENTES (
    CODIGO varchar(25) NOT NULL,
    CODIGOOPCIONAL varchar(25) NULL,
    RAZON_SOCIAL varchar(100) NULL,
    CONTACTO varchar(100) NULL,
    Dada_De_Baja bit NULL DEFAULT 0,
    CONSTRAINT PK_VT_CLIENTES PRIMARY KEY CLUSTERED (CODIGO)
)
GO
