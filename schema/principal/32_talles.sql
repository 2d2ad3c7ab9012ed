-- Articles sold by size, colour and sex: whether they are, and the combination proposed first.

ALTER TABLE dbo.V_MA_ARTICULOS ADD UsaTalle bit NULL
GO
ALTER TABLE dbo.V_MA_ARTICULOS ADD TalleDefault varchar(25) NULL
GO
ALTER TABLE dbo.V_MA_ARTICULOS ADD ColorDefault varchar(25) NULL
GO
ALTER TABLE dbo.V_MA_ARTICULOS ADD SexoDefault varchar(1) NULL
GO
