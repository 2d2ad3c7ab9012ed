-- Trips ("VJ") and the links between vouchers: a transfer ("TR") and the trip that carries it, a
-- delivery note and its trip. The server gives IDCOMPROBANTE and IDCOMPROBANTE_ORIGEN as the joined point of
-- sale, number and letter of each side; the embedded engine keeps no computed columns, so the
-- writer fills them.

CREATE TABLE dbo.MV_APLICACION (
    Id int IDENTITY(1,1) NOT NULL,
    Cuenta varchar(25) NULL,
    TC varchar(4) NOT NULL,
    Sucursal varchar(4) NULL,
    Numero varchar(8) NULL,
    Letra varchar(1) NULL,
    IDCOMPROBANTE varchar(13) NULL,
    TCO_ORIGEN varchar(4) NULL,
    Sucursal_Origen varchar(4) NULL,
    Numero_Origen varchar(8) NULL,
    Letra_Origen varchar(1) NULL,
    IDCOMPROBANTE_ORIGEN varchar(13) NULL,
    Importe money NULL,
    CONSTRAINT PK_MV_APLICACION PRIMARY KEY CLUSTERED (Id)
)
GO

-- The vouchers a voucher was applied to, found by the origin: the list of pending delivery notes
-- asks for every note whether a trip carries it.
CREATE INDEX IX_MV_APLICACION_ORIGEN ON dbo.MV_APLICACION (TCO_ORIGEN, IDCOMPROBANTE_ORIGEN)
GO

-- A trip: open while FECHA_FINALIZACION is empty or NULL. Later changes add the columns they need
-- here.
CREATE TABLE dbo.MV_VIAJES (
    Id int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    FECHA datetime NULL,
    FECHA_FINALIZACION datetime NULL,
    CONSTRAINT PK_MV_VIAJES PRIMARY KEY CLUSTERED (Id)
)
GO
