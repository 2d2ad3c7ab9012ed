-- The chart of accounts, the cost centres and the two journal account tables; the accounts and
-- the journal tables each with the row-security view that users who are not administrators read
-- (the cost-centre view is spelled with an underscore its table lacks). Later changes add the
-- columns they need here.

CREATE TABLE dbo.MA_CUENTAS (
    Codigo varchar(25) NOT NULL,
    CodigoOpcional varchar(25) NULL,
    Descripcion varchar(100) NULL,
    CONSTRAINT PK_MA_CUENTAS PRIMARY KEY CLUSTERED (Codigo)
)
GO

CREATE TABLE dbo.AC_CUENTASDIARIO (
    Codigo varchar(25) NOT NULL,
    Descripcion varchar(100) NULL,
    CONSTRAINT PK_AC_CUENTASDIARIO PRIMARY KEY CLUSTERED (Codigo)
)
GO

CREATE TABLE dbo.AC_CUENTASDIARIO_CCOSTO (
    Codigo varchar(25) NOT NULL,
    CentroCosto varchar(4) NOT NULL,
    CONSTRAINT PK_AC_CUENTASDIARIO_CCOSTO PRIMARY KEY CLUSTERED (Codigo, CentroCosto)
)
GO

-- The cost centres; the tree lookup of accounts answers a cost centre before an account.
CREATE TABLE dbo.TA_CCOSTO (
    CODIGO varchar(4) NOT NULL,
    Descripcion varchar(100) NULL,
    CONSTRAINT PK_TA_CCOSTO PRIMARY KEY CLUSTERED (CODIGO)
)
GO

CREATE VIEW dbo.SS_MA_CUENTAS AS
SELECT * FROM dbo.MA_CUENTAS
GO

CREATE VIEW dbo.SS_AC_CUENTASDIARIO AS
SELECT * FROM dbo.AC_CUENTASDIARIO
GO

CREATE VIEW dbo.SS_AC_CUENTAS_DIARIO_CCOSTO AS
SELECT * FROM dbo.AC_CUENTASDIARIO_CCOSTO
GO
