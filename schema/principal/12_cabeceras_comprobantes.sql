-- Voucher headers of the sales side (V_MV_CPTE: delivery notes, orders, invoices ...) and of the
-- purchase side (C_MV_CPTE: purchase orders, supplier invoices ...), the third-party vouchers, and
-- the lists of pending vouchers that the voucher picker reads. A voucher is its type (right-aligned
-- to 4), its 13-character number (point of sale, number, letter) and its complement. Later
-- changes add the columns they need here.

CREATE TABLE dbo.V_MV_CPTE (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    IDCOMPLEMENTO int NOT NULL DEFAULT 0,
    FECHA datetime NULL,
    UNEGOCIO varchar(4) NULL,
    UNEGOCIO_DESTINO varchar(4) NULL,
    CUENTA varchar(25) NULL,
    Nombre varchar(100) NULL,
    Importe money NULL,
    ANULADA bit NULL DEFAULT 0,
    APROBADO bit NULL DEFAULT 0,
    FINALIZADA bit NULL DEFAULT 0,
    BLOQUEADA bit NULL DEFAULT 0,
    CERRADA bit NULL DEFAULT 0,
    COMPLEMENTARIO bit NULL DEFAULT 0,
    OBSERVACIONES varchar(255) NULL,
    COMENTARIOS varchar(255) NULL,
    FechaPreparacion datetime NULL,
    IdPalm varchar(20) NULL,
    FechaHora_Grabacion datetime NULL,
    FechaHora_Modificacion datetime NULL,
    TCORIGEN varchar(4) NULL,
    COMPROBANTEORIGEN varchar(13) NULL,
    COMPLEMENTOORIGEN int NULL,
    CONSTRAINT PK_V_MV_CPTE PRIMARY KEY CLUSTERED (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
)
GO

CREATE TABLE dbo.C_MV_CPTE (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    IDCOMPLEMENTO int NOT NULL DEFAULT 0,
    -- The number's three parts, which the numbering reads; the writer fills them (the embedded
    -- engine keeps no computed columns).
    SUCURSAL varchar(4) NULL,
    NUMERO varchar(8) NULL,
    LETRA varchar(1) NULL,
    FECHA datetime NULL,
    CUENTA varchar(25) NULL,
    NOMBRE varchar(100) NULL,
    Importe money NULL,
    ANULADA bit NULL DEFAULT 0,
    APROBADO bit NULL DEFAULT 0,
    FINALIZADO bit NULL DEFAULT 0,
    CERRADA bit NULL DEFAULT 0,
    Garantia bit NULL DEFAULT 0,
    COMENTARIOS varchar(255) NULL,
    FechaRecepcion datetime NULL,
    FechaHora_Grabacion datetime NULL,
    CONSTRAINT PK_C_MV_CPTE PRIMARY KEY CLUSTERED (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
)
GO

-- Vouchers of third parties sent and received, by their internal number.
CREATE TABLE dbo.V_MV_CPTETERCEROS (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NULL,
    IDCOMPROBANTE varchar(13) NULL,
    IDCOMPLEMENTO int NULL,
    FECHA datetime NULL,
    FECHAENVIADO datetime NULL,
    FECHARECIBIDO datetime NULL,
    CONSTRAINT PK_V_MV_CPTETERCEROS PRIMARY KEY CLUSTERED (ID)
)
GO

-- Delivery notes still to be invoiced: valid, not finished, not blocked.
CREATE VIEW dbo.V_RemitosPendientes AS
SELECT * FROM dbo.V_MV_CPTE WHERE ANULADA = 0 AND FINALIZADA = 0 AND BLOQUEADA = 0
GO

-- The suppliers' delivery notes still to be invoiced.
CREATE VIEW dbo.C_RemitosPendientes AS
SELECT * FROM dbo.C_MV_CPTE WHERE ANULADA = 0 AND FINALIZADO = 0
GO

-- Work orders not yet finished.
CREATE VIEW dbo.V_OT_Pendientes AS
SELECT * FROM dbo.V_MV_CPTE WHERE ANULADA = 0 AND FINALIZADA = 0
GO

-- Budgets not yet finished.
CREATE VIEW dbo.V_PR_PENDIENTES AS
SELECT * FROM dbo.V_MV_CPTE WHERE ANULADA = 0 AND FINALIZADA = 0
GO
