-- Accounting entry lines, and the row-security view that users who are not administrators read
-- when row confidentiality is on. An entry is named by its operating month, register type, period
-- and number; each of its lines carries the voucher it belongs to. Later changes add the columns
-- they need here.

CREATE TABLE dbo.MV_ASIENTOS (
    Cuenta varchar(25) NULL,
    Secuencia int NULL,
    Mes_Operativo int NULL,
    [Numero Asiento] int NULL,
    Fecha datetime NULL,
    FechaSubDiario datetime NULL,
    Detalle varchar(100) NULL,
    TC varchar(4) NOT NULL,
    SUCURSAL varchar(4) NOT NULL,
    NUMERO varchar(8) NOT NULL,
    LETRA varchar(1) NOT NULL,
    PERIODO int NULL,
    Tipo_Reg varchar(4) NULL,
    [DEBE-HABER] varchar(1) NULL,
    FechaHora_Grabacion datetime NULL,
    USUARIO_LOGEADO varchar(50) NULL,
    Importe money NULL,
    Moneda varchar(4) NULL,
    Cotizacion money NULL,
    CABImporte money NULL,
    CABCuenta varchar(25) NULL,
    CABNombre varchar(25) NULL,
    Unegocio varchar(4) NULL,
    IdCajas varchar(4) NULL,
    TC_ORIGEN varchar(4) NULL,
    CPTE_ORIGEN varchar(13) NULL
)
GO

CREATE VIEW dbo.SS_MV_ASIENTOS AS
SELECT * FROM dbo.MV_ASIENTOS
GO
