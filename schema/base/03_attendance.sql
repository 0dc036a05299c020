-- Attendance system tables (FRE...) as RH reads them.

-- Employee register of the attendance system (same registration codes as
-- FOLFUNCI); F_APE is the name shown on the duty roster.
CREATE TABLE FREFUNCI (
  F_EMP CHAR(3) NOT NULL,
  F_COD CHAR(6) NOT NULL,
  F_NOM VARCHAR(40),
  F_APE VARCHAR(20),
  F_CON CHAR(2),
  F_FUN CHAR(3),
  F_CCU CHAR(7),
  PRIMARY KEY (F_EMP, F_COD));

CREATE INDEX FREFUNCI_COD ON FREFUNCI (F_COD);

-- Attendance accumulators per employee and period; titles in FOLPARAM.
CREATE TABLE FREMOVIM (
  M_EMP CHAR(3) NOT NULL,
  M_COD CHAR(6) NOT NULL,
  M_DA1 DATE NOT NULL,
  M_DA2 DATE,
  M_A01 NUMBER(8,2),
  M_A02 NUMBER(8,2),
  M_A03 NUMBER(8,2),
  M_A04 NUMBER(8,2),
  M_A05 NUMBER(8,2),
  M_A06 NUMBER(8,2),
  M_A07 NUMBER(8,2),
  M_A08 NUMBER(8,2),
  M_A09 NUMBER(8,2),
  M_A10 NUMBER(8,2),
  M_A11 NUMBER(8,2),
  M_A12 NUMBER(8,2),
  M_A13 NUMBER(8,2),
  M_A14 NUMBER(8,2),
  M_A15 NUMBER(8,2),
  M_A16 NUMBER(8,2),
  M_A17 NUMBER(8,2),
  M_A18 NUMBER(8,2),
  M_A19 NUMBER(8,2),
  M_A20 NUMBER(8,2),
  M_VAG CHAR(1),
  PRIMARY KEY (M_EMP, M_COD, M_DA1));

-- Attendance occurrence codes.
CREATE TABLE FREOCORR (
  O_COD CHAR(2) NOT NULL,
  O_DE1 VARCHAR(30),
  O_DE2 VARCHAR(6),
  PRIMARY KEY (O_COD));

-- Daily attendance: the occurrence code of each employee and day.
CREATE TABLE FREDIARI (
  D_EMP CHAR(3) NOT NULL,
  D_COD CHAR(6) NOT NULL,
  D_DAT DATE NOT NULL,
  D_MOV CHAR(2),
  PRIMARY KEY (D_EMP, D_COD, D_DAT));
