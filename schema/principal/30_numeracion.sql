-- Voucher numbering: the numbered books of each voucher type (the rows of V_TA_CPTE, with the point
-- of sale, range, next number and expiry of each letter), the configuration rows of voucher types
-- per system, and the control rows of used numbers.
--
-- The control table's key is what turns a number that two workstations took at once into a
-- duplicate-key error (2627) for the second save, which then renumbers.

ALTER TABLE dbo.V_TA_CPTE ADD
    UNEGOCIO varchar(4) NULL,
    LETRAS varchar(7) NULL,
    A_SUC_DEFAULT int NULL,
    A_NRO_DESDE int NULL,
    A_NRO_HASTA int NULL,
    A_ULTIMO_NRO int NULL,
    VenceA datetime NULL,
    B_SUC_DEFAULT int NULL,
    B_NRO_DESDE int NULL,
    B_NRO_HASTA int NULL,
    B_ULTIMO_NRO int NULL,
    VenceB datetime NULL,
    C_SUC_DEFAULT int NULL,
    C_NRO_DESDE int NULL,
    C_NRO_HASTA int NULL,
    C_ULTIMO_NRO int NULL,
    VenceC datetime NULL,
    E_SUC_DEFAULT int NULL,
    E_NRO_DESDE int NULL,
    E_NRO_HASTA int NULL,
    E_ULTIMO_NRO int NULL,
    VenceE datetime NULL,
    R_SUC_DEFAULT int NULL,
    R_NRO_DESDE int NULL,
    R_NRO_HASTA int NULL,
    R_ULTIMO_NRO int NULL,
    VenceR datetime NULL,
    X_SUC_DEFAULT int NULL,
    X_NRO_DESDE int NULL,
    X_NRO_HASTA int NULL,
    X_ULTIMO_NRO int NULL,
    VenceX datetime NULL,
    M_SUC_DEFAULT int NULL,
    M_NRO_DESDE int NULL,
    M_NRO_HASTA int NULL,
    M_ULTIMO_NRO int NULL,
    VenceM datetime NULL,
    Modificanumeracion bit NULL,
    EXTERNO bit NULL,
    fechahora_modificacion datetime NULL
GO

CREATE TABLE dbo.TA_Comprobantes (
    CODIGO varchar(4) NOT NULL,
    SISTEMA varchar(20) NOT NULL,
    TALONARIO smallint NOT NULL,
    A_SUC_DEFAULT int NULL,
    A_ULTIMO_NRO int NULL,
    B_SUC_DEFAULT int NULL,
    B_ULTIMO_NRO int NULL,
    C_SUC_DEFAULT int NULL,
    C_ULTIMO_NRO int NULL,
    E_SUC_DEFAULT int NULL,
    E_ULTIMO_NRO int NULL,
    R_SUC_DEFAULT int NULL,
    R_ULTIMO_NRO int NULL,
    X_SUC_DEFAULT int NULL,
    X_ULTIMO_NRO int NULL,
    M_SUC_DEFAULT int NULL,
    M_ULTIMO_NRO int NULL,
    fechahora_modificacion datetime NULL,
    CONSTRAINT PK_TA_Comprobantes PRIMARY KEY CLUSTERED (CODIGO, SISTEMA, TALONARIO)
)
GO

CREATE TABLE dbo.V_MV_CTROL_CPTE (
    TC varchar(4) NOT NULL,
    SUCURSAL varchar(4) NOT NULL,
    NUMERO varchar(8) NOT NULL,
    LETRA varchar(1) NOT NULL,
    CONSTRAINT PK_V_MV_CTROL_CPTE PRIMARY KEY CLUSTERED (TC, SUCURSAL, NUMERO, LETRA)
)
GO
