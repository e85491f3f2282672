<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AccuracyStrip</name>
    <message>
        <source>复制参考值</source>
        <translation>Copy reference</translation>
    </message>
    <message>
        <source>把稳定解法（QR 分解）的系数和 R、S 复制到剪贴板</source>
        <translation>Copy the coefficients, R and S of the stable solve (QR decomposition) to the clipboard</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>正弦函数</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Sin(X) 正弦函数：直角的对边比斜边，输出值从-1至+1</source>
        <translation>Sin(X), sine: opposite side over hypotenuse, from -1 to +1</translation>
    </message>
    <message>
        <source>余弦函数</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>Cos(X) 余弦函数：直角的下边比斜边，输出值从-1至+1</source>
        <translation>Cos(X), cosine: adjacent side over hypotenuse, from -1 to +1</translation>
    </message>
    <message>
        <source>正切函数</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Tan(X) 正切函数：直角的对边比下边</source>
        <translation>Tan(X), tangent: opposite side over adjacent side</translation>
    </message>
    <message>
        <source>余切函数</source>
        <translation>Cotangent</translation>
    </message>
    <message>
        <source>Cot(X) 余切函数：直角的下边比对边</source>
        <translation>Cot(X), cotangent: adjacent side over opposite side</translation>
    </message>
    <message>
        <source>反正弦函数</source>
        <translation>Arcsine</translation>
    </message>
    <message>
        <source>ArcSin(X) 反正弦函数，输入值从 -1 至 +1，输出角度值</source>
        <translation>ArcSin(X), arcsine: X from -1 to +1, the angle in degrees</translation>
    </message>
    <message>
        <source>反余弦函数</source>
        <translation>Arccosine</translation>
    </message>
    <message>
        <source>ArcCos(X) 反余弦函数，输入值从 -1 至 +1，输出角度值</source>
        <translation>ArcCos(X), arccosine: X from -1 to +1, the angle in degrees</translation>
    </message>
    <message>
        <source>反正切函数</source>
        <translation>Arctangent</translation>
    </message>
    <message>
        <source>ArcTan(X) 反正切函数，输出角度值</source>
        <translation>ArcTan(X), arctangent: the angle in degrees</translation>
    </message>
    <message>
        <source>反余切函数</source>
        <translation>Arccotangent</translation>
    </message>
    <message>
        <source>ArcCot(X) 反余切函数，输出角度值</source>
        <translation>ArcCot(X), arccotangent: the angle in degrees</translation>
    </message>
    <message>
        <source>正割</source>
        <translation>Secant</translation>
    </message>
    <message>
        <source>正割： Sec(x)= 1 / cos(x)  余弦的倒数</source>
        <translation>Secant: Sec(x) = 1 / cos(x), the reciprocal of the cosine</translation>
    </message>
    <message>
        <source>余割</source>
        <translation>Cosecant</translation>
    </message>
    <message>
        <source>余割： Csc(x) = 1 / sin(x)  正弦的倒数</source>
        <translation>Cosecant: Csc(x) = 1 / sin(x), the reciprocal of the sine</translation>
    </message>
    <message>
        <source>反正割</source>
        <translation>Arcsecant</translation>
    </message>
    <message>
        <source>反正割： ArcSec(x)  为正割的反函数</source>
        <translation>Arcsecant: ArcSec(x), the inverse of the secant</translation>
    </message>
    <message>
        <source>反余割</source>
        <translation>Arccosecant</translation>
    </message>
    <message>
        <source>反余割： ArcCsc(x)   为余割的反函数</source>
        <translation>Arccosecant: ArcCsc(x), the inverse of the cosecant</translation>
    </message>
    <message>
        <source>双曲正弦</source>
        <translation>Hyperbolic sine</translation>
    </message>
    <message>
        <source>双曲正弦：Sinh(X) = ( e^X - e^(-X)) / 2 </source>
        <translation>Hyperbolic sine: Sinh(X) = ( e^X - e^(-X)) / 2 </translation>
    </message>
    <message>
        <source>双曲余弦</source>
        <translation>Hyperbolic cosine</translation>
    </message>
    <message>
        <source>双曲余弦： Cosh(X) = ( e^X + e^(-X)) / 2 </source>
        <translation>Hyperbolic cosine: Cosh(X) = ( e^X + e^(-X)) / 2 </translation>
    </message>
    <message>
        <source>自然对数</source>
        <translation>Natural logarithm</translation>
    </message>
    <message>
        <source>Ln(X) 以科学自然数为底的对数，X应大于0</source>
        <translation>Ln(X), the logarithm to base e; X must be above 0</translation>
    </message>
    <message>
        <source>常用对数</source>
        <translation>Common logarithm</translation>
    </message>
    <message>
        <source>Lg(X) 求以10为底的对数，X应大于0 </source>
        <translation>Lg(X), the logarithm to base 10; X must be above 0 </translation>
    </message>
    <message>
        <source> Error !  数值计算中出现溢出。 </source>
        <translation> Error!  The computation overflowed. </translation>
    </message>
    <message>
        <source>常 用 函 数 计 算 器</source>
        <translation>Function calculator</translation>
    </message>
    <message>
        <source>涉及到角度时，全采用百分制角，例：89.9999接近直角。</source>
        <translation>All angles are in degrees: 89.9999 is nearly a right angle.</translation>
    </message>
    <message>
        <source>输入数字中小数的实际有效位数</source>
        <translation>Decimal places of the number typed</translation>
    </message>
    <message>
        <source>此处显示输入数字的数值......</source>
        <translation>The value of the number typed shows here......</translation>
    </message>
    <message>
        <source>                      输入数字</source>
        <translation>                      type a number</translation>
    </message>
    <message>
        <source>浮点计算 OK OK OK</source>
        <translation>Double precision OK OK OK</translation>
    </message>
</context>
<context>
    <name>CliAccuracy</name>
    <message>
        <source>稳定解法（QR 分解）：无法求解。</source>
        <translation>Stable solve (QR decomposition): no solution.</translation>
    </message>
    <message>
        <source>与上面的数值共有的有效数字：%1</source>
        <translation>Significant digits shared with the figures above: %1</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>粘贴的数据超出了表格范围（%1），超出部分没有粘贴。</source>
        <translation>The pasted data go beyond the grid (%1); what lies beyond was not pasted.</translation>
    </message>
</context>
<context>
    <name>Combined</name>
    <message>
        <source>Error！提取及合并数组数据过程中出现错误，某些数据可能存在溢出错误或除零错误！</source>
        <translation>Error! Taking and combining the columns failed: some value may overflow or divide by zero!</translation>
    </message>
    <message>
        <source>第四步：数据转换行列式时出错了，有可能两数据列相同或成比例等因素导致为零错误？</source>
        <translation>Step 4: forming the determinant failed; two columns may be equal or proportional, which gives zero?</translation>
    </message>
    <message>
        <source>第四步：有可能两数据列相同或成比例等因素导致为零错误？</source>
        <translation>Step 4: two columns may be equal or proportional, which gives zero?</translation>
    </message>
    <message>
        <source>第五步：转换行列式溢出错误？</source>
        <translation>Step 5: the determinant overflowed?</translation>
    </message>
    <message>
        <source>第六步：转换行列式溢出错误？</source>
        <translation>Step 6: the determinant overflowed?</translation>
    </message>
    <message>
        <source>Error！相关回归分析过程中出现错误，可能存在溢出错误或除零错误！</source>
        <translation>Error! The regression failed: a value may overflow or divide by zero!</translation>
    </message>
    <message>
        <source>%1拟合概率 T=</source>
        <translation>%1 fit probability T=</translation>
    </message>
</context>
<context>
    <name>CurveCatalogue</name>
    <message>
        <source>水平直线</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>线性函数</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>平方函数</source>
        <translation>X²</translation>
    </message>
    <message>
        <source>立方函数</source>
        <translation>X³</translation>
    </message>
    <message>
        <source>平立方组合</source>
        <translation>X² + X³</translation>
    </message>
    <message>
        <source>倒数函数</source>
        <translation>1/X</translation>
    </message>
    <message>
        <source>倒方函数</source>
        <translation>1/X²</translation>
    </message>
    <message>
        <source>倒数与倒方</source>
        <translation>1/X + 1/X²</translation>
    </message>
    <message>
        <source>倒数与平方</source>
        <translation>1/X + X²</translation>
    </message>
    <message>
        <source>倒方与平方</source>
        <translation>1/X² + X²</translation>
    </message>
    <message>
        <source>开平方函数</source>
        <translation>√X</translation>
    </message>
    <message>
        <source>开立方函数</source>
        <translation>∛X</translation>
    </message>
    <message>
        <source>开平立方组合</source>
        <translation>√X + ∛X</translation>
    </message>
    <message>
        <source>开平方与平方</source>
        <translation>√X + X²</translation>
    </message>
    <message>
        <source>开平方与倒数</source>
        <translation>√X + 1/X</translation>
    </message>
    <message>
        <source>开平方与倒方</source>
        <translation>√X + 1/X²</translation>
    </message>
    <message>
        <source>e^X 函数</source>
        <translation>e^X</translation>
    </message>
    <message>
        <source>e次指数</source>
        <translation>X^e</translation>
    </message>
    <message>
        <source>自然对数 Ln</source>
        <translation>Ln X</translation>
    </message>
    <message>
        <source>10^X 函数</source>
        <translation>10^X</translation>
    </message>
    <message>
        <source>常用对数 Lg</source>
        <translation>Lg X</translation>
    </message>
    <message>
        <source>双曲正弦Sinh</source>
        <translation>Sinh X</translation>
    </message>
    <message>
        <source>双曲余弦Cosh</source>
        <translation>Cosh X</translation>
    </message>
    <message>
        <source>双曲正切Tanh</source>
        <translation>Tanh X</translation>
    </message>
    <message>
        <source>双曲余切Coth</source>
        <translation>Coth X</translation>
    </message>
    <message>
        <source>正弦 Sin(x)</source>
        <translation>Sin X</translation>
    </message>
    <message>
        <source>余弦 Cos(x)</source>
        <translation>Cos X</translation>
    </message>
    <message>
        <source>正切 Tan(x)</source>
        <translation>Tan X</translation>
    </message>
    <message>
        <source>余切 Cot(x)</source>
        <translation>Cot X</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>将数据存储为---文本文件</source>
        <translation>Save the data as a text file</translation>
    </message>
    <message>
        <source>提取文本文件中的数据</source>
        <translation>Load the data of a text file</translation>
    </message>
    <message>
        <source>文本文件( .txt)|*.txt</source>
        <translation>Text files (.txt)|*.txt</translation>
    </message>
    <message>
        <source>|表格文件( .csv .tsv .tab)|*.csv;*.tsv;*.tab|所有文件|*</source>
        <translation>|Tables (.csv .tsv .tab)|*.csv;*.tsv;*.tab|All files|*</translation>
    </message>
    <message>
        <source>该文本文件已经存在！是否覆盖此文件？</source>
        <translation>This text file exists already. Replace it?</translation>
    </message>
    <message>
        <source>是否覆盖？</source>
        <translation>Replace?</translation>
    </message>
    <message>
        <source>保存前读取表格时，有 %1 个数没有读入，保存会丢掉它们，所以没有保存。</source>
        <translation>Reading the grid before the save left numbers out (%1); saving would lose them, so nothing was saved.</translation>
    </message>
    <message>
        <source>请勾选“读取数据是否有序号”和“存储数据是否有序号”，重新提取文件或读取数据后再保存。</source>
        <translation>Tick “Read row labels” and “Save row labels”, load the file or read the data again, then save.</translation>
    </message>
    <message>
        <source>请删去表格中间的空行、空单元格，或把数据减到 1000 行、每行 24 个数以内，再保存。</source>
        <translation>Remove the empty rows and cells inside the table, or cut the data to 1000 rows of at most 24 numbers, then save.</translation>
    </message>
    <message>
        <source>没有保存</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>保存的文件再提取时</source>
        <translation>When the saved file is loaded again, </translation>
    </message>
    <message>
        <source>会读成 %1 行、%2 个有效列（现在是 %3 行、%4 个有效列）</source>
        <translation>it reads as %1 rows and %2 valid columns (now %3 rows and %4 valid columns)</translation>
    </message>
    <message>
        <source>第 %1 列的列名“%2”会成为“%3”</source>
        <translation>the name “%2” of column %1 becomes “%3”</translation>
    </message>
    <message>
        <source>第 %1 行的序号“%2”会成为“%3”</source>
        <translation>the label “%2” of row %1 becomes “%3”</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 个数会不同</source>
        <translation>value %2 of row %1 differs</translation>
    </message>
    <message>
        <source>保存后会有改变</source>
        <translation>The save changes the data</translation>
    </message>
    <message>
        <source>。仍然保存吗？</source>
        <translation>. Save anyway?</translation>
    </message>
    <message>
        <source>请补全或删去有缺失值（空单元格、NA 等）的行，再保存。</source>
        <translation>Complete or delete the rows with missing values (empty cells, NA and the like), then save.</translation>
    </message>
</context>
<context>
    <name>Equations</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>%1 项方程组</source>
        <translation>%1 equations</translation>
    </message>
    <message>
        <source>求 解 线 性 方 程 组</source>
        <translation>Linear equation system</translation>
    </message>
    <message>
        <source>处 理 原 始 数 据，读 取 各 列 的 系 数 数 组  ===&gt;  利 用 行 列 式 求 解 方 程 组</source>
        <translation>Read the coefficients of the grid  ===&gt;  solve the system by determinants</translation>
    </message>
    <message>
        <source>请不要删除某行或某列，这将造成数据混乱；请仅修改蓝色数字所在格，灰色字母格是程序自动生成的，不要修改！</source>
        <translation>Keep the rows and columns as they are: change only the cells with blue numbers; the grey letters are the program&apos;s.</translation>
    </message>
    <message>
        <source>Ｘ变量的系数：如果某列(行)的数值都为零，或某两列(两行)的数据完全对应成比例，则没有唯一解(无解或多解)。</source>
        <translation>Coefficients of the unknowns X: when a column (row) is all zero, or two columns (rows) are proportional, there is no unique solution (none, or infinitely many).</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;此处显示方程组的解。。。。。。  显示方程组的解。。。。。。  显示方程组的解。。。。。。</source>
        <translation>&#x3000;&#x3000;The solution of the system shows here......  the solution shows here......</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;请等待。。。。。。正在计算中。。。。。。</source>
        <translation>&#x3000;&#x3000;Please wait...... computing......</translation>
    </message>
    <message>
        <source>。。。。</source>
        <translation>....</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;Error -- 除数为零或数据溢出，无法得到方程组的唯一解！！！</source>
        <translation>&#x3000;&#x3000;Error -- a division by zero or an overflow: no unique solution of the system!</translation>
    </message>
    <message>
        <source>粘贴的方程超过了 24 个，第 24 个以后的方程没有粘贴。</source>
        <translation>The paste holds more than 24 equations; those after the 24th were not pasted.</translation>
    </message>
    <message>
        <source> ；&#x3000;</source>
        <translation> ;  </translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1 位小数</source>
        <translation>%1 decimals</translation>
    </message>
    <message>
        <source>系统误差分析</source>
        <translation>Systematic error analysis</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;误 差 分 析 报 告&#x3000;&#x3000;&#x3000;&#x3000;&lt;Tabulix软件&gt;</source>
        <translation>&#x3000;&#x3000;&#x3000;&#x3000;SYSTEMATIC ERROR REPORT&#x3000;&#x3000;&#x3000;&#x3000;&lt;Tabulix&gt;</translation>
    </message>
    <message>
        <source>共有 %1 对数据参与误差分析（一般应设定 X 值比 Y 值更可信些）。</source>
        <translation>Pairs of values: %1 (X should be the more reliable column).</translation>
    </message>
    <message>
        <source>报告中：Y 代表 {%1} 数据列；X 代表 {%2} 数据列。</source>
        <translation>In this report Y is the column {%1} and X the column {%2}.</translation>
    </message>
    <message>
        <source>最小差值 = %1 ； 最大差值 = %2</source>
        <translation>Smallest difference = %1 ; largest difference = %2</translation>
    </message>
    <message>
        <source>Y 平均值 = %1 ； X 平均值 = %2</source>
        <translation>Mean of Y = %1 ; mean of X = %2</translation>
    </message>
    <message>
        <source>Y 均方差 = %1 ； X 均方差 = %2</source>
        <translation>Standard deviation of Y = %1 ; of X = %2</translation>
    </message>
    <message>
        <source>原始数据的平均相对误差 = %1％</source>
        <translation>Mean relative error of the data = %1%</translation>
    </message>
    <message>
        <source>原始数据的%1分布概率 Tx= %2％</source>
        <translation>Share of the data within %1, Tx= %2%</translation>
    </message>
    <message>
        <source>线性相关拟合函数（ Y = A + B * X ）各参数如下：</source>
        <translation>Parameters of the straight-line fit ( Y = A + B * X ):</translation>
    </message>
    <message>
        <source>参数 A = %1 ； 参数 B = %2</source>
        <translation>A = %1 ; B = %2</translation>
    </message>
    <message>
        <source>线性相关系数 R= %1&#x3000;{判定为 ：%2 }</source>
        <translation>Correlation coefficient R= %1  {%2 }</translation>
    </message>
    <message>
        <source>拟合标准差 S= %1 ；%2拟合概率 T= %3％</source>
        <translation>Standard error of the fit S= %1 ; %2 fit probability T= %3%</translation>
    </message>
    <message>
        <source>绝对系统误差 = %1 ；相对系统误差 = %2％</source>
        <translation>Absolute systematic error = %1 ; relative systematic error = %2%</translation>
    </message>
    <message>
        <source>说明：</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>原始数据k％分布概率Tx表示：Y(i)分布在X(i)上下k％范围内的概率；</source>
        <translation>Tx is the share of the points whose Y(i) lies within k% of X(i);</translation>
    </message>
    <message>
        <source>上值越接近100％，指示两列数组中对应数据越接近；不同于拟合概率。</source>
        <translation>the nearer to 100%, the closer the columns agree. It is not the fit probability.</translation>
    </message>
    <message>
        <source>线性相关系数（R）一般要求大于0.7，当接近 1 时为最优拟合。</source>
        <translation>The correlation coefficient R should exceed 0.7; the nearer it is to 1, the better the fit.</translation>
    </message>
    <message>
        <source>分析日期：</source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>yyyy年m月d日</source>
        <comment>the date pattern of the report</comment>
        <translation>yyyy-mm-dd</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>置信带</source>
        <translation>Confidence band</translation>
    </message>
    <message>
        <source>预测带</source>
        <translation>Prediction band</translation>
    </message>
    <message>
        <source>误差棒 ±σ（%1）</source>
        <translation>Error bars ±σ (%1)</translation>
    </message>
    <message>
        <source>残差</source>
        <translation>Residuals</translation>
    </message>
    <message>
        <source>标准化残差</source>
        <translation>Standardized residuals</translation>
    </message>
    <message>
        <source>画不出所选的置信带、预测带或残差：</source>
        <translation>The chosen band or residuals cannot be drawn: </translation>
    </message>
    <message>
        <source>没有数据，也就没有拟合。</source>
        <translation>there are no data, so there is no fit.</translation>
    </message>
    <message>
        <source>手调的参数不是拟合的结果，没有统计记录。</source>
        <translation>parameters set by hand are not a fit and have no statistics.</translation>
    </message>
    <message>
        <source>拟合没有成功。</source>
        <translation>the fit failed.</translation>
    </message>
    <message>
        <source>拟合把部分点放在 −√X 一支上，统计记录描述的是按 +√X 印出的公式，与所画曲线不同。</source>
        <translation>the fit put some points on the −√X branch; the statistics describe the printed +√X formula, not the curve drawn.</translation>
    </message>
    <message>
        <source>统计记录没有给出这些数值。</source>
        <translation>the statistics do not give these values.</translation>
    </message>
    <message>
        <source>数据点</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>拟合曲线</source>
        <translation>Fitted curve</translation>
    </message>
    <message>
        <source>残差</source>
        <comment>one character under the other</comment>
        <translation>Residuals</translation>
    </message>
    <message>
        <source>标准化残差</source>
        <comment>one character under the other</comment>
        <translation>Std. resid.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>FigureExport</name>
    <message>
        <source>导出图片</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>相关分析图</source>
        <translation>Regression chart</translation>
    </message>
    <message>
        <source>导出图片（报告用）…</source>
        <translation>Export picture for a report…</translation>
    </message>
    <message>
        <source>分辨率须在 %1 至 %2 dpi 之间</source>
        <translation>The resolution must be %1 to %2 dpi</translation>
    </message>
    <message>
        <source>宽和高须在 %1 至 %2 像素之间</source>
        <translation>Width and height must be %1 to %2 pixels</translation>
    </message>
    <message>
        <source>宽和高须在 %1 至 %2 毫米之间</source>
        <translation>Width and height must be %1 to %2 mm</translation>
    </message>
    <message>
        <source>按此分辨率，图片的宽和高须在 %1 至 %2 像素之间</source>
        <translation>At this resolution width and height must come to %1 to %2 pixels</translation>
    </message>
    <message>
        <source>图片无法写入</source>
        <translation>The picture cannot be written</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>存储异常</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>将数据存储至文件时出现异常！</source>
        <translation>The data could not be written to the file!</translation>
    </message>
    <message>
        <source>提取异常</source>
        <translation>Load failed</translation>
    </message>
    <message>
        <source>提取文件中数据时出现异常！</source>
        <translation>The data could not be read from the file!</translation>
    </message>
    <message>
        <source>这不是文本文件，没有读取。</source>
        <translation>This is not a text file; it was not read.</translation>
    </message>
    <message>
        <source>文件大于 64 MB，没有读取。</source>
        <translation>The file is larger than 64 MB; it was not read.</translation>
    </message>
    <message>
        <source>文件无法读取。</source>
        <translation>The file cannot be read.</translation>
    </message>
</context>
<context>
    <name>FitAccuracy</name>
    <message>
        <source>精度警告：克莱姆法则解法方程组失败，但各项彼此独立，稳定解法（QR 分解）可以求出结果。</source>
        <translation>Accuracy warning: Cramer&apos;s rule failed on the normal equations, but the terms are independent and a stable solve (QR decomposition) finds the fit.</translation>
    </message>
    <message>
        <source>精度警告：这些数据和项使法方程组病态，舍入误差被放大，以上系数和 R、S 没有一位有效数字可信。</source>
        <translation>Accuracy warning: ill-conditioned normal equations; not one digit of the coefficients, R and S above can be trusted.</translation>
    </message>
    <message>
        <source>精度警告：这些数据和项使法方程组病态，舍入误差被放大，以上系数和 R、S 只有约 %1 位有效数字可信。</source>
        <translation>Accuracy warning: ill-conditioned normal equations; only about %1 digits of the coefficients, R and S above can be trusted.</translation>
    </message>
    <message>
        <source>稳定解法（QR 分解）的结果：</source>
        <translation>Stable QR solve: </translation>
    </message>
    <message>
        <source>双值提示：各点分别取了 ±√ 的较近一支，按所列公式（取 + 号）计算 R = %1，不是所示的 R = %2。</source>
        <translation>Two branches: each point took the nearer branch of ±√; the formula listed (with +) gives R = %1, not the R = %2 shown.</translation>
    </message>
    <message>
        <source>精度警告：第 %1 项在第 %2 个数据点取值 %3，超过 1E+12（正切、余切的极点附近就是这样），这个值只剩舍入误差却决定了整个拟合，以上系数和 R、S 没有一位有效数字可信。</source>
        <translation>Accuracy warning: term %1 takes the value %3 at data point %2, beyond 1E+12 (as tan and cot do near their poles); that value, nothing but rounding error, decides the whole fit, and not one digit of the coefficients, R and S above can be trusted.</translation>
    </message>
</context>
<context>
    <name>FitQuality</name>
    <message>
        <source>------相关系数异常</source>
        <translation>------invalid correlation coefficient</translation>
    </message>
    <message>
        <source>完全不相关 R＝0</source>
        <translation>no correlation R = 0</translation>
    </message>
    <message>
        <source>微弱相关 0＜R≤0.3</source>
        <translation>very weak 0 &lt; R ≤ 0.3</translation>
    </message>
    <message>
        <source>低度相关 0.3＜R≤0.5</source>
        <translation>weak 0.3 &lt; R ≤ 0.5</translation>
    </message>
    <message>
        <source>中度相关 0.5＜R≤0.8</source>
        <translation>moderate 0.5 &lt; R ≤ 0.8</translation>
    </message>
    <message>
        <source>高度相关 0.8＜R＜1</source>
        <translation>strong 0.8 &lt; R &lt; 1</translation>
    </message>
    <message>
        <source>完全相关 R＝1</source>
        <translation>perfect R = 1</translation>
    </message>
</context>
<context>
    <name>FitReview</name>
    <message>
        <source>本记录按所列公式计算，各点都取 +√X。</source>
        <translation>These statistics are of the printed formula, with +√X at every point.</translation>
    </message>
    <message>
        <source>拟合时低于参考水平的点取了 −√X，所以本记录的参数是所列公式自己的最小二乘解，与上面所示的参数不同。</source>
        <translation>The fit took −√X at the points below the reference level, so these parameters are the least-squares solution of the printed formula itself and differ from those shown above.</translation>
    </message>
    <message>
        <source>没有数据点。</source>
        <translation>There are no data points.</translation>
    </message>
    <message>
        <source>只有一个数据点，统计量无法形成。</source>
        <translation>With a single data point there are no statistics.</translation>
    </message>
    <message>
        <source>这个函数的项在有的数据点上无法计算（超出定义域），没有统计记录。</source>
        <translation>A term of this function cannot be evaluated at some data points (outside its domain); there are no statistics.</translation>
    </message>
</context>
<context>
    <name>FitStatistics</name>
    <message>
        <source>没有可以求解的参数。</source>
        <translation>There is no parameter to solve for.</translation>
    </message>
    <message>
        <source>观测数 n = %1 不多于独立参数的个数 %2，没有剩余自由度。</source>
        <translation>n = %1 observations are no more than the %2 independent parameters: no residual degrees of freedom.</translation>
    </message>
    <message>
        <source>数值超出双精度数的范围。</source>
        <translation>A value is beyond the range of double precision.</translation>
    </message>
    <message>
        <source>残差平方和为 0（完全拟合）。</source>
        <translation>The residual sum of squares is 0 (a perfect fit).</translation>
    </message>
    <message>
        <source>残差不全。</source>
        <translation>Some residuals are missing.</translation>
    </message>
    <message>
        <source>项矩阵奇异（秩 %1，参数 %2 个），参数的协方差无法形成。</source>
        <translation>The design matrix is singular (rank %1, %2 parameters): no covariance of the parameters.</translation>
    </message>
    <message>
        <source>标准误为 0（完全拟合），t 值和 p 值无法形成。</source>
        <translation>The standard error is 0 (a perfect fit): no t or p value.</translation>
    </message>
    <message>
        <source>Y 没有变化（总平方和为 0），R² 无法形成。</source>
        <translation>Y does not vary (the total sum of squares is 0): no R².</translation>
    </message>
    <message>
        <source>模型只有常数项，没有 F 检验。</source>
        <translation>The model has only the constant: no F test.</translation>
    </message>
    <message>
        <source>残差平方和为 0（完全拟合），对数似然没有上界。</source>
        <translation>The residual sum of squares is 0 (a perfect fit): the log-likelihood is unbounded.</translation>
    </message>
    <message>
        <source>n − k − 1 = %1 不是正数（k = %2，σ 计在内），AICc 的修正项无法形成。</source>
        <translation>n − k − 1 = %1 is not positive (k = %2, σ included): no AICc correction.</translation>
    </message>
    <message>
        <source>没有各点的杠杆值。</source>
        <translation>There are no leverages of the points.</translation>
    </message>
    <message>
        <source>有 %1 个点的杠杆值为 1（拟合值完全由该点决定），这些点的标准化残差无法形成。</source>
        <translation>Points with leverage 1 (the fit passes through them): %1; they have no standardized residuals.</translation>
    </message>
    <message>
        <source>这个拟合没有单一自变量 X 的模型，置信带和预测带无法形成。</source>
        <translation>This fit has no model in a single X: no confidence or prediction bands.</translation>
    </message>
    <message>
        <source>标准误</source>
        <translation>Std. error</translation>
    </message>
    <message>
        <source>t 值</source>
        <translation>t value</translation>
    </message>
    <message>
        <source>p 值</source>
        <translation>p value</translation>
    </message>
    <message>
        <source>置信区间</source>
        <translation>Confidence interval</translation>
    </message>
    <message>
        <source>残差标准差</source>
        <translation>Residual std. dev.</translation>
    </message>
    <message>
        <source>残差平方和</source>
        <translation>Residual sum of squares</translation>
    </message>
    <message>
        <source>R²</source>
        <translation>R²</translation>
    </message>
    <message>
        <source>调整 R²</source>
        <translation>Adjusted R²</translation>
    </message>
    <message>
        <source>F 值</source>
        <translation>F value</translation>
    </message>
    <message>
        <source>F 的 p 值</source>
        <translation>p value of F</translation>
    </message>
    <message>
        <source>对数似然</source>
        <translation>Log-likelihood</translation>
    </message>
    <message>
        <source>标准化残差</source>
        <translation>Standardized residuals</translation>
    </message>
    <message>
        <source>置信带</source>
        <translation>Confidence band</translation>
    </message>
    <message>
        <source>稳定解法（QR 分解）无法求解：观测太少，或有的数值不是有限数。</source>
        <translation>The stable solve (QR decomposition) failed: too few observations, or a value that is not finite.</translation>
    </message>
</context>
<context>
    <name>FitTexts</name>
    <message>
        <source>计算数据的相关性时出错了，数据溢出！！！</source>
        <translation>The fit failed: the data overflowed!</translation>
    </message>
    <message>
        <source>出错了！！</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>在计算坐标轴的起点值及分格时，有些数值超出计算范围了！</source>
        <translation>Some values are out of range for the start and the divisions of the axes!</translation>
    </message>
    <message>
        <source>显示各项参数时，有些数值超出计算范围了！</source>
        <translation>Some values are out of range for showing the parameters!</translation>
    </message>
    <message>
        <source>出错了。。。！</source>
        <translation>Error...!</translation>
    </message>
    <message>
        <source> 显示函数的图形，点击左上角的程序标题可修改图片的底色。 </source>
        <translation> The graph of the function; click the title at the top left to change the background colour. </translation>
    </message>
    <message>
        <source>相关系数 R = %1   （ %2 ）</source>
        <translation>Correlation coefficient R = %1   ( %2 )</translation>
    </message>
    <message>
        <source>拟合标准差 S = %1 ； %2拟合概率 T = %3</source>
        <translation>Standard error of the fit S = %1 ; %2 fit probability T = %3</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>公式第 %1 个字符的左括号没有对应的右括号。</source>
        <translation>The left bracket at character %1 of the formula has no matching right bracket.</translation>
    </message>
    <message>
        <source>公式中没有要拟合的参数。</source>
        <translation>The formula has no parameter to fit.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符“%2”不能识别。</source>
        <translation>Character %1 of the formula, “%2”, is not understood.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符的“&amp;”后应是 H 和十六进制数字，或 O 和八进制数字。</source>
        <translation>The “&amp;” at character %1 of the formula must be followed by H and hexadecimal digits, or O and octal digits.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符起的数“%2”超出了数的范围。</source>
        <translation>The number “%2” from character %1 of the formula is out of range.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符起的函数“%2”后面缺少括号。</source>
        <translation>The function “%2” from character %1 of the formula lacks its bracket.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符起的“%2”不是可用的函数。</source>
        <translation>“%2” from character %1 of the formula is not an available function.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符的“%2”：选了 %3 个 X 列，请写 x1…x%3。</source>
        <translation>“%2” at character %1 of the formula: %3 X columns are chosen, write x1…x%3.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符起的“%2”没有对应的 X 列（选了 %3 列）。</source>
        <translation>“%2” from character %1 of the formula has no X column (%3 chosen).</translation>
    </message>
    <message>
        <source>公式第 %1 个字符的“%2”：x 和 x1 是同一列，请只用一种写法。</source>
        <translation>“%2” at character %1 of the formula: x and x1 are the same column; use one of them.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符的右括号没有对应的左括号。</source>
        <translation>The right bracket at character %1 of the formula has no matching left bracket.</translation>
    </message>
    <message>
        <source>公式在第 %1 个字符处不完整。</source>
        <translation>The formula is incomplete at character %1.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符处不应有运算符“%2”。</source>
        <translation>No operator “%2” is allowed at character %1 of the formula.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符处不应有逗号。</source>
        <translation>No comma is allowed at character %1 of the formula.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符处缺少运算符。</source>
        <translation>An operator is missing at character %1 of the formula.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符处不应有括号。</source>
        <translation>No bracket is allowed at character %1 of the formula.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符处缺少右括号。</source>
        <translation>A right bracket is missing at character %1 of the formula.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符处：函数“%2”只取一个参数。</source>
        <translation>At character %1 of the formula: the function “%2” takes one argument.</translation>
    </message>
    <message>
        <source>公式第 %1 个字符处有错误。</source>
        <translation>The formula has an error at character %1.</translation>
    </message>
    <message>
        <source>公式是空的。</source>
        <translation>The formula is empty.</translation>
    </message>
    <message>
        <source>公式太长：最多 %1 个字符。</source>
        <translation>The formula is too long: %1 characters at most.</translation>
    </message>
    <message>
        <source>找不到计算公式的组件（%1），无法计算。请重新安装本程序。</source>
        <translation>The component that evaluates formulas (%1) was not found, so the formula cannot be computed. Please reinstall the program.</translation>
    </message>
</context>
<context>
    <name>GraphAxes</name>
    <message>
        <source>竖格高：%1 ；  横格宽：%2</source>
        <translation>Y division: %1 ;  X division: %2</translation>
    </message>
</context>
<context>
    <name>GraphControls</name>
    <message>
        <source>%1倍</source>
        <translation>%1 ×</translation>
    </message>
    <message>
        <source>%1 格</source>
        <translation>%1 div.</translation>
    </message>
    <message>
        <source>%1格</source>
        <translation>%1 div.</translation>
    </message>
    <message>
        <source>水平线  A </source>
        <translation>Constant  A </translation>
    </message>
    <message>
        <source>斜线 A+B*X</source>
        <translation>Line A+B*X</translation>
    </message>
    <message>
        <source>相关性分析</source>
        <translation>Regression</translation>
    </message>
    <message>
        <source>一元函数图形</source>
        <translation>Function plot</translation>
    </message>
</context>
<context>
    <name>GraphExport</name>
    <message>
        <source>保存图片</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>图片 PNG、SVG、PDF|*.png *.svg *.pdf</source>
        <translation>Pictures PNG, SVG, PDF|*.png *.svg *.pdf</translation>
    </message>
    <message>
        <source>相关分析图.png</source>
        <translation>regression.png</translation>
    </message>
    <message>
        <source>是否覆盖？</source>
        <translation>Replace?</translation>
    </message>
    <message>
        <source>该图片文件已经存在！是否覆盖此文件？</source>
        <translation>This picture file exists already. Replace it?</translation>
    </message>
    <message>
        <source>图片没有保存成功！</source>
        <translation>The picture was not saved!</translation>
    </message>
    <message>
        <source>保存图片…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>打印图片…</source>
        <translation>Print picture…</translation>
    </message>
</context>
<context>
    <name>GraphGeometry</name>
    <message>
        <source>（ %1 ）</source>
        <translation>( %1 )</translation>
    </message>
</context>
<context>
    <name>GraphPoints</name>
    <message>
        <source>一元相关分析</source>
        <translation>One-variable regression</translation>
    </message>
    <message>
        <source>一元频数分析</source>
        <translation>Regression on the row number</translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <source>编辑单元格</source>
        <translation>Edit cell</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>GridReader</name>
    <message>
        <source>%1 个单元格没有数，按 0 读入：%2</source>
        <translation>cells without a number, read as 0: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 个单元格的数超出范围，按 0 读入：%2</source>
        <translation>cells with a number out of range, read as 0: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 行在空单元格处结束，其后的 %2 个数没有读入：%3</source>
        <translation>rows ending at an empty cell: %1; numbers after it not read: %2 (%3)</translation>
    </message>
    <message>
        <source>数据在第 %1 行结束（%2 为空），其下 %3 行的 %4 个数没有读入</source>
        <translation>The data end at row %1 (%2 is empty); numbers not read below it: %4 in %3 row(s)</translation>
    </message>
    <message>
        <source>只读入前 %1 行数据，其后 %2 行的 %3 个数没有读入</source>
        <translation>Only the first %1 rows were read; numbers not read after them: %3 in %2 row(s)</translation>
    </message>
    <message>
        <source>每行只读入前 %1 个数，%2 行中其后的 %3 个数没有读入：%4</source>
        <translation>Only %1 numbers a row were read; numbers not read after them: %3 in %2 row(s) (%4)</translation>
    </message>
    <message>
        <source>A 列的 %1 个数被当作序号读入，而“存储数据是否有序号”没有勾选，它们不会写回表格</source>
        <translation>Numbers of column A read as row labels: %1; “Save row labels” is not ticked, so they are not written back to the grid</translation>
    </message>
    <message>
        <source>整理后的表格再读取时会把第 1 行的列名当作一行数据（只有一列，或列名都像数）</source>
        <translation>the tidied grid, read again, would take the column names of row 1 for a row of data (a single column, or names that all look like numbers)</translation>
    </message>
    <message>
        <source>整理后的表格再读取时会把都像数的序号当作一列数据</source>
        <translation>the tidied grid, read again, would take the row labels, which all look like numbers, for a column of data</translation>
    </message>
    <message>
        <source>不带序号列的表格再读取时会把第 1 行的列名当作一行数据（只有一列，或列名都像数），所以连序号列一起写入表格</source>
        <translation>a grid without its label column, read again, would take the column names of row 1 for a row of data (a single column, or names that all look like numbers), so the label column is written too</translation>
    </message>
    <message>
        <source>为 </source>
        <translation> read as </translation>
    </message>
    <message>
        <source>%1 个单元格除了数还有别的字，按开头的数读入：%2</source>
        <translation>cells with more than a number, read by their leading number: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 列的数用小数逗号，按小数逗号读入：%2</source>
        <translation>columns with decimal commas, read as such: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 行有缺失值（空单元格、NA 等），没有读入：%2</source>
        <translation>rows with missing values (empty cells, NA and the like), not read: %1 (%2)</translation>
    </message>
    <message>
        <source>A 列的 %1 个数按序号读入，没有作为数据（“读取数据是否有序号”没有勾选）</source>
        <translation>numbers of column A read as row labels, not as data (“Read row labels” is not ticked): %1</translation>
    </message>
    <message>
        <source>A 列是日期，按序号读入，没有作为数据</source>
        <translation>column A holds dates, read as row labels, not as data</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>快捷键 %1</source>
        <translation>Shortcut: %1</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>KnowledgeFigure</name>
    <message>
        <source>%1 回归分析</source>
        <translation>%1 regression analysis</translation>
    </message>
    <message>
        <source>上误差基线</source>
        <translation>upper baseline</translation>
    </message>
    <message>
        <source>下误差基线</source>
        <translation>lower baseline</translation>
    </message>
    <message>
        <source>拟合曲线</source>
        <translation>fitted curve</translation>
    </message>
    <message>
        <source>拟合曲线、上下误差基线与十个数据点</source>
        <translation>The fitted curve, the upper and lower error baselines and ten data points</translation>
    </message>
</context>
<context>
    <name>LeadingMinors</name>
    <message>
        <source>2 阶行列式</source>
        <translation>Det 2×2</translation>
    </message>
    <message>
        <source>3 阶行列式</source>
        <translation>Det 3×3</translation>
    </message>
    <message>
        <source>4 阶行列式</source>
        <translation>Det 4×4</translation>
    </message>
    <message>
        <source>5 阶行列式</source>
        <translation>Det 5×5</translation>
    </message>
    <message>
        <source>6阶行列式</source>
        <translation>Det 6×6</translation>
    </message>
    <message>
        <source>7 阶行列式</source>
        <translation>Det 7×7</translation>
    </message>
    <message>
        <source>8 阶行列式</source>
        <translation>Det 8×8</translation>
    </message>
    <message>
        <source>9 阶行列式</source>
        <translation>Det 9×9</translation>
    </message>
    <message>
        <source>左上角的 [二阶行列式] 的值 ==  </source>
        <translation>The top-left [determinant of order 2] ==  </translation>
    </message>
    <message>
        <source>左上角的 [三阶行列式] 的值 ==  </source>
        <translation>The top-left [determinant of order 3] ==  </translation>
    </message>
    <message>
        <source>左上角的 [四阶行列式] 的值 ==  </source>
        <translation>The top-left [determinant of order 4] ==  </translation>
    </message>
    <message>
        <source>左上角的 [五阶行列式] 的值 ==  </source>
        <translation>The top-left [determinant of order 5] ==  </translation>
    </message>
    <message>
        <source>左上角的 [六阶行列式] 的值 ==  </source>
        <translation>The top-left [determinant of order 6] ==  </translation>
    </message>
    <message>
        <source>左上角的 [七阶行列式] 的值 ==  </source>
        <translation>The top-left [determinant of order 7] ==  </translation>
    </message>
    <message>
        <source>左上角的 [八阶行列式] 的值 ==  </source>
        <translation>The top-left [determinant of order 8] ==  </translation>
    </message>
    <message>
        <source>左上角的 [九阶行列式] 的值 ==  </source>
        <translation>The top-left [determinant of order 9] ==  </translation>
    </message>
</context>
<context>
    <name>LoadFile</name>
    <message>
        <source>|表格文件( .csv .tsv .tab)|*.csv;*.tsv;*.tab|电子表格( .xlsx .ods)|*.xlsx;*.ods|所有文件|*</source>
        <translation>|Tables (.csv .tsv .tab)|*.csv;*.tsv;*.tab|Spreadsheets (.xlsx .ods)|*.xlsx;*.ods|All files|*</translation>
    </message>
    <message>
        <source>选择工作表</source>
        <translation>Choose a sheet</translation>
    </message>
    <message>
        <source>文件中有几个工作表，读入哪一个？</source>
        <translation>The file has several sheets. Which one is read?</translation>
    </message>
</context>
<context>
    <name>MainWindowRules</name>
    <message>
        <source>欢迎使用 Tabulix！  </source>
        <translation>Welcome to Tabulix!  </translation>
    </message>
    <message>
        <source>频数</source>
        <translation>Row number</translation>
    </message>
    <message>
        <source>没有数据！没有设定 Y 值列！</source>
        <translation>No data: no Y column is set!</translation>
    </message>
    <message>
        <source>缺少数据！没有设定 X 值列！</source>
        <translation>Data missing: no X column is set!</translation>
    </message>
    <message>
        <source>你还没有设置合适的原始数据，<byte value="xd"/>
<byte value="xd"/>
请设置并读取原始数据后再进行多元相关分析！</source>
        <translation>There are no suitable data yet.<byte value="xd"/>
<byte value="xd"/>
Enter and read the data before a multivariate analysis!</translation>
    </message>
    <message>
        <source>查看函数图形</source>
        <translation>Function plot</translation>
    </message>
</context>
<context>
    <name>ModelCatalogue</name>
    <message>
        <source>指数增长</source>
        <translation>Exponential growth</translation>
    </message>
    <message>
        <source>指数衰减</source>
        <translation>Exponential decay</translation>
    </message>
    <message>
        <source>指数增长（带偏移）</source>
        <translation>Exponential growth with offset</translation>
    </message>
    <message>
        <source>指数衰减（带偏移）</source>
        <translation>Exponential decay with offset</translation>
    </message>
    <message>
        <source>双相指数衰减</source>
        <translation>Two-phase exponential decay</translation>
    </message>
    <message>
        <source>幂函数</source>
        <translation>Power law</translation>
    </message>
    <message>
        <source>米氏方程</source>
        <translation>Michaelis–Menten</translation>
    </message>
    <message>
        <source>希尔方程</source>
        <translation>Hill equation</translation>
    </message>
    <message>
        <source>三参数逻辑斯谛</source>
        <translation>Three-parameter logistic</translation>
    </message>
    <message>
        <source>四参数逻辑斯谛（剂量反应）</source>
        <translation>Four-parameter logistic (dose response)</translation>
    </message>
    <message>
        <source>冈珀茨增长</source>
        <translation>Gompertz growth</translation>
    </message>
    <message>
        <source>玻尔兹曼 S 形</source>
        <translation>Boltzmann sigmoid</translation>
    </message>
    <message>
        <source>高斯峰</source>
        <translation>Gaussian peak</translation>
    </message>
    <message>
        <source>洛伦兹峰</source>
        <translation>Lorentzian peak</translation>
    </message>
    <message>
        <source>对数正态峰</source>
        <translation>Log-normal peak</translation>
    </message>
    <message>
        <source>韦布尔增长</source>
        <translation>Weibull growth</translation>
    </message>
    <message>
        <source>有理函数 1/1</source>
        <translation>Rational 1/1</translation>
    </message>
    <message>
        <source>有理函数 2/2</source>
        <translation>Rational 2/2</translation>
    </message>
</context>
<context>
    <name>Multivariate</name>
    <message>
        <source>当选定数据的列数超过9列后，计算时间将逐渐成倍增加，可能从几分钟逐步增加到几小时。请你耐心等待！</source>
        <translation>With more than 9 columns chosen, the computing time doubles with each further column, from minutes up to hours. Please be patient!</translation>
    </message>
    <message>
        <source>请选择X1--Xn数据项，至少需要选择一个自变量！！！</source>
        <translation>Choose among X1--Xn: at least one independent variable is needed!</translation>
    </message>
    <message>
        <source>请设定 Y= 项（进行专题分析的数据项）！！！</source>
        <translation>Set the Y = column (the one the analysis explains)!</translation>
    </message>
    <message>
        <source> Error -- 读取数据时出现异常！！！</source>
        <translation> Error -- reading the data failed!</translation>
    </message>
    <message>
        <source> Error -- 除数为零或数据溢出，无法得到计算结果！！！</source>
        <translation> Error -- a division by zero or an overflow: no result!</translation>
    </message>
    <message>
        <source>显示相关分析结果</source>
        <translation>Show the results</translation>
    </message>
    <message>
        <source>算时：</source>
        <translation>Time: </translation>
    </message>
</context>
<context>
    <name>MultivariateReport</name>
    <message>
        <source>&#x3000;&#x3000;非线性多元相关分析报告&#x3000;&#x3000;</source>
        <translation>&#x3000;&#x3000;NONLINEAR MULTIVARIATE REGRESSION REPORT&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;多元线性相关分析报告&#x3000;&#x3000;</source>
        <translation>&#x3000;&#x3000;MULTIPLE LINEAR REGRESSION REPORT&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>原始数据共：%1 列 ；选定参与相关分析共：%2 列；每列有：%3 行数据。</source>
        <translation>Data: %1 column(s) ; in the analysis: %2 column(s) ; %3 row(s) each.</translation>
    </message>
    <message>
        <source>选定第 %1 列(%2)%3进行专题分析；共选定自变量：%4 列。</source>
        <translation>Column %1 (%2)%3 is explained; independent variables: %4 column(s).</translation>
    </message>
    <message>
        <source>； </source>
        <translation>; </translation>
    </message>
    <message>
        <source>相关分析拟合函数如下： ----- X%1(%2)%3</source>
        <translation>The fitted function: ----- X%1(%2)%3</translation>
    </message>
    <message>
        <source>综合相关系数 R= %1    判定为 ：%2</source>
        <translation>Multiple correlation coefficient R= %1    %2</translation>
    </message>
    <message>
        <source>拟合标准差 S= %1 ； Y原始平均值 = %2</source>
        <translation>Standard error of the fit S= %1 ; mean of Y = %2</translation>
    </message>
    <message>
        <source>多元回归%1拟合概率 T= %2  (此数越接近100％越好)</source>
        <translation>Regression %1 fit probability T= %2  (the nearer to 100%, the better)</translation>
    </message>
</context>
<context>
    <name>NonlinearCompare</name>
    <message>
        <source>未收敛：%1</source>
        <translation>Not converged: %1</translation>
    </message>
    <message>
        <source>AICc 无法形成。</source>
        <translation>AICc cannot be formed.</translation>
    </message>
    <message>
        <source>模型要求 X &gt; 0。</source>
        <translation>The model needs X &gt; 0.</translation>
    </message>
    <message>
        <source>模型要求 X ≥ 0。</source>
        <translation>The model needs X ≥ 0.</translation>
    </message>
    <message>
        <source>比较所有模型</source>
        <translation>Compare all models</translation>
    </message>
    <message>
        <source>没有数据点。</source>
        <translation>There are no data points.</translation>
    </message>
    <message>
        <source>目录中的模型只用一个 X 列，请只选一个 X 列。</source>
        <translation>The catalogue models take one X column; choose a single X column.</translation>
    </message>
    <message>
        <source>【按 AICc 排序的非线性模型（本程序附加）】</source>
        <translation>[Nonlinear models by AICc (added by this program)]</translation>
    </message>
    <message>
        <source>数据：n = %1，权重：%2</source>
        <translation>Data: n = %1, weights: %2</translation>
    </message>
    <message>
        <source>序</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>n − p</source>
        <translation>n − p</translation>
    </message>
    <message>
        <source>RSS</source>
        <translation>RSS</translation>
    </message>
    <message>
        <source>R²</source>
        <translation>R²</translation>
    </message>
    <message>
        <source>AICc</source>
        <translation>AICc</translation>
    </message>
    <message>
        <source>ΔAICc</source>
        <translation>ΔAICc</translation>
    </message>
    <message>
        <source>没有可以排序的模型。</source>
        <translation>No model can be ranked.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>不参加排序的模型：</source>
        <translation>Models not ranked:</translation>
    </message>
    <message>
        <source>比较被取消：只列出了取消前拟合的模型。</source>
        <translation>The comparison was cancelled: only the models fitted before are listed.</translation>
    </message>
    <message>
        <source>说明：AICc 越小越好；ΔAICc 小于 2 的模型与最好的模型相差不大。</source>
        <translation>Notes: the smaller AICc the better; models with ΔAICc below 2 differ little from the best.</translation>
    </message>
</context>
<context>
    <name>NonlinearFigure</name>
    <message>
        <source>还没有拟合。</source>
        <translation>Not fitted yet.</translation>
    </message>
    <message>
        <source>有几个 X 列时没有一条曲线可画。</source>
        <translation>With several X columns there is no single curve to draw.</translation>
    </message>
</context>
<context>
    <name>NonlinearFit</name>
    <message>
        <source>计算被取消。</source>
        <translation>The computation was cancelled.</translation>
    </message>
    <message>
        <source>找不到能再减小残差平方和的步长。</source>
        <translation>No step reduces the residual sum of squares any further.</translation>
    </message>
    <message>
        <source>求解器出错：%1。</source>
        <translation>Solver error: %1.</translation>
    </message>
    <message>
        <source>残差平方和在 %1 次迭代中几乎不再减小。</source>
        <translation>The residual sum of squares hardly decreased in %1 iterations.</translation>
    </message>
    <message>
        <source>参数的变化已小于其 1E-14。</source>
        <translation>The parameters change by less than 1E-14 of their values.</translation>
    </message>
    <message>
        <source>残差平方和的梯度已为零。</source>
        <translation>The gradient of the residual sum of squares is zero.</translation>
    </message>
    <message>
        <source>迭代 %1 次仍未收敛。</source>
        <translation>Not converged after %1 iterations.</translation>
    </message>
    <message>
        <source>拟合的输入不完整。</source>
        <translation>The input of the fit is incomplete.</translation>
    </message>
    <message>
        <source>所有参数都已固定，没有要拟合的参数。</source>
        <translation>Every parameter is fixed; there is nothing to fit.</translation>
    </message>
    <message>
        <source>数据点（%1 个）少于要拟合的参数（%2 个），不能拟合。</source>
        <translation>Fewer data points (%1) than parameters to fit (%2): no fit.</translation>
    </message>
    <message>
        <source>数据或初值中有不是有限数的值。</source>
        <translation>The data or the starting values hold values that are not finite.</translation>
    </message>
    <message>
        <source>参数 %1 的范围不对：下限应小于上限。</source>
        <translation>The range of parameter %1 is wrong: the lower limit must be below the upper.</translation>
    </message>
    <message>
        <source>参数 %1 的初值不在它的范围内。</source>
        <translation>The starting value of parameter %1 lies outside its range.</translation>
    </message>
    <message>
        <source>第 %1 个点的 σ 不是可用的正数，不能按 1/σ² 加权。</source>
        <translation>σ of point %1 is not a usable positive number; no 1/σ² weight.</translation>
    </message>
    <message>
        <source>第 %1 个点的 Y 不是正数，不能按 1/Y 加权。</source>
        <translation>Y of point %1 is not positive; no 1/Y weight.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>再走一步高斯-牛顿步也不足参数标准误差的十万分之一。</source>
        <translation>One more Gauss–Newton step would move the parameters by less than 1E-5 of their standard errors.</translation>
    </message>
    <message>
        <source>再走一步高斯-牛顿步也不足参数的 1E-10。</source>
        <translation>One more Gauss–Newton step would move the parameters by less than 1E-10 of their values.</translation>
    </message>
    <message>
        <source>已在范围边界上取到最小：%1 停在边界上。</source>
        <translation>Minimum reached on the bounds: %1 stopped at a bound.</translation>
    </message>
    <message>
        <source>模型在初值处不能在第 %1 个点求值（溢出、除以零或超出定义域），请换一组初值。</source>
        <translation>The model cannot be evaluated at point %1 from the starting values (overflow, division by zero or outside the domain); try other starting values.</translation>
    </message>
    <message>
        <source>雅可比矩阵奇异：极小点不唯一，有的参数不能由数据确定。</source>
        <translation>Singular Jacobian: the minimum is not unique, some parameters are not determined by the data.</translation>
    </message>
</context>
<context>
    <name>NonlinearPicture</name>
    <message>
        <source>非线性拟合</source>
        <translation>Nonlinear fit</translation>
    </message>
    <message>
        <source>非线性拟合：%1</source>
        <translation>Nonlinear fit: %1</translation>
    </message>
</context>
<context>
    <name>NonlinearReport</name>
    <message>
        <source>%1（第 %2 列）</source>
        <translation>%1 (column %2)</translation>
    </message>
    <message>
        <source>行号 N</source>
        <translation>row number N</translation>
    </message>
    <message>
        <source>数据：Y = %1，%2，n = %3</source>
        <translation>Data: Y = %1, %2, n = %3</translation>
    </message>
    <message>
        <source>，</source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>固定</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>%1 = %2（%3）</source>
        <translation>%1 = %2 (%3)</translation>
    </message>
    <message>
        <source>初值：</source>
        <translation>Starting values: </translation>
    </message>
    <message>
        <source>（固定）</source>
        <translation> (fixed)</translation>
    </message>
    <message>
        <source>不加权（默认）</source>
        <translation>Unweighted (default)</translation>
    </message>
    <message>
        <source>1/y</source>
        <translation>1/y</translation>
    </message>
    <message>
        <source>1/σ²（σ 取 %1）</source>
        <translation>1/σ² (σ from %1)</translation>
    </message>
    <message>
        <source>没有拟合：%1</source>
        <translation>Not fitted: %1</translation>
    </message>
    <message>
        <source>迭代 %1 次。</source>
        <translation> %1 iterations.</translation>
    </message>
    <message>
        <source>已收敛：%1</source>
        <translation>Converged: %1</translation>
    </message>
    <message>
        <source>未收敛：%1</source>
        <translation>Not converged: %1</translation>
    </message>
    <message>
        <source>已取消：以下是取消前找到的最好的点。</source>
        <translation>Cancelled: the best point found before is shown.</translation>
    </message>
    <message>
        <source>【非线性拟合（本程序附加）】</source>
        <translation>[Nonlinear fit (added by this program)]</translation>
    </message>
    <message>
        <source>模型：%1&#x3000;y = %2</source>
        <translation>Model: %1  y = %2</translation>
    </message>
    <message>
        <source>权重：%1</source>
        <translation>Weights: %1</translation>
    </message>
    <message>
        <source>结果：</source>
        <translation>Result: </translation>
    </message>
</context>
<context>
    <name>NonlinearRun</name>
    <message>
        <source>非线性拟合</source>
        <translation>Nonlinear fit</translation>
    </message>
    <message>
        <source>X &gt; 0</source>
        <translation>X &gt; 0</translation>
    </message>
    <message>
        <source>X ≥ 0</source>
        <translation>X ≥ 0</translation>
    </message>
    <message>
        <source>没有名为“%1”的模型。</source>
        <translation>There is no model named “%1”.</translation>
    </message>
    <message>
        <source>模型“%1”只用一个 X 列（选了 %2 列）。</source>
        <translation>The model “%1” takes one X column (%2 chosen).</translation>
    </message>
    <message>
        <source>模型“%1”要求 %2，所选 X 列中有不满足的值。</source>
        <translation>The model “%1” needs %2; the chosen X columns hold values that do not.</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>公式有误</source>
        <translation>Formula error</translation>
    </message>
    <message>
        <source>没有数据点。</source>
        <translation>There are no data points.</translation>
    </message>
    <message>
        <source>没有选 X 列。</source>
        <translation>No X column is chosen.</translation>
    </message>
    <message>
        <source>X 列与 Y 列的点数不同。</source>
        <translation>The X and Y columns have different numbers of points.</translation>
    </message>
    <message>
        <source>参数“%1”不在模型中（模型的参数：%2）。</source>
        <translation>The parameter “%1” is not in the model (its parameters: %2).</translation>
    </message>
    <message>
        <source>参数“%1”的初值不是有限数。</source>
        <translation>The starting value of the parameter “%1” is not finite.</translation>
    </message>
    <message>
        <source>不能从这些数据求出模型的自动初值（可用的点太少），请给参数“%1”输入初值。</source>
        <translation>No automatic starting values can be found from these data (too few usable points); type a starting value for the parameter “%1”.</translation>
    </message>
    <message>
        <source>不加权（每个点的权重都是 1）。标准误按残差缩放：SE = √(σ̂²·[(JᵀJ)⁻¹]ⱼⱼ)，σ̂² = RSS/(n − p)。</source>
        <translation>Unweighted (every point has weight 1). Standard errors scaled by the residuals: SE = √(σ̂²·[(JᵀJ)⁻¹]ⱼⱼ), σ̂² = RSS/(n − p).</translation>
    </message>
    <message>
        <source>按 1/y 加权（wᵢ = 1/yᵢ）。标准误按残差缩放：SE = √(σ̂²·[(JᵀWJ)⁻¹]ⱼⱼ)，σ̂² = Σwᵢeᵢ²/(n − p)。</source>
        <translation>Weighted by 1/y (wᵢ = 1/yᵢ). Standard errors scaled by the residuals: SE = √(σ̂²·[(JᵀWJ)⁻¹]ⱼⱼ), σ̂² = Σwᵢeᵢ²/(n − p).</translation>
    </message>
    <message>
        <source>按已知 σ 加权（wᵢ = 1/σᵢ²）。标准误按已知 σ 计算，不按残差缩放：SE = √[(JᵀWJ)⁻¹]ⱼⱼ；若按残差缩放，各标准误乘以 √(χ²/ν) = %1。</source>
        <translation>Weighted by known σ (wᵢ = 1/σᵢ²). Standard errors from the known σ, not scaled by the residuals: SE = √[(JᵀWJ)⁻¹]ⱼⱼ; scaled by the residuals, each would be multiplied by √(χ²/ν) = %1.</translation>
    </message>
    <message>
        <source>残差、RSS、R² 与信息准则都按加权残差 √wᵢ·(yᵢ − ŷᵢ) 计算。</source>
        <translation>Residuals, RSS, R² and the information criteria are of the weighted residuals √wᵢ·(yᵢ − ŷᵢ).</translation>
    </message>
    <message>
        <source>固定的参数（%1）不参与拟合，不计入参数个数。</source>
        <translation>The fixed parameters (%1) are not fitted and not counted as parameters.</translation>
    </message>
    <message>
        <source>，</source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>F 检验按线性模型的公式计算，对非线性模型只是近似。</source>
        <translation>The F test uses the formula of a linear model; for a nonlinear model it is only an approximation.</translation>
    </message>
    <message>
        <source>雅可比矩阵奇异：数据不能确定参数 %1。</source>
        <translation>Singular Jacobian: the data do not determine the parameters %1.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>未收敛（%1）：以下是找到的残差平方和最小的点。</source>
        <translation>Not converged (%1): the point with the smallest residual sum of squares found is shown.</translation>
    </message>
    <message>
        <source>计算被取消：以下是取消前找到的最好的点。</source>
        <translation>The computation was cancelled: the best point found before is shown.</translation>
    </message>
    <message>
        <source>按 1/σ² 加权需要一个 σ 列。</source>
        <translation>Weighting by 1/σ² needs a σ column.</translation>
    </message>
</context>
<context>
    <name>NonlinearWindow</name>
    <message>
        <source>比较被取消。</source>
        <translation>The comparison was cancelled.</translation>
    </message>
    <message>
        <source>比较完毕：按 AICc 最好的是%1。</source>
        <translation>Comparison done: by AICc the best is %1.</translation>
    </message>
    <message>
        <source>比较完毕：没有可以排序的模型。</source>
        <translation>Comparison done: no model can be ranked.</translation>
    </message>
    <message>
        <source>%1. %2  ΔAICc = %3</source>
        <translation>%1. %2  ΔAICc = %3</translation>
    </message>
    <message>
        <source>非线性拟合</source>
        <translation>Nonlinear fit</translation>
    </message>
    <message>
        <source>角度用弧度；sind、cosd、tand 用度</source>
        <translation>Radians; sind, cosd, tand: degrees</translation>
    </message>
    <message>
        <source>不加权（默认）</source>
        <translation>Unweighted (default)</translation>
    </message>
    <message>
        <source>1/y</source>
        <translation>1/y</translation>
    </message>
    <message>
        <source>1/σ²，σ 取右边的列</source>
        <translation>1/σ², σ from the column at the right</translation>
    </message>
    <message>
        <source>%1（第 %2 列）</source>
        <translation>%1 (column %2)</translation>
    </message>
    <message>
        <source>正在拟合：第 %1 次迭代，残差平方和 RSS = %2</source>
        <translation>Fitting: iteration %1, residual sum of squares RSS = %2</translation>
    </message>
    <message>
        <source>正在比较所有模型：第 %1/%2 个，%3</source>
        <translation>Comparing all models: %1 of %2, %3</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>注意：这个文件在提取或保存之后已被其他程序修改，覆盖会丢掉那些修改。</source>
        <translation>Note: another program has changed this file since it was opened or saved; overwriting it loses those changes.</translation>
    </message>
    <message>
        <source>数据已修改，是否保存？</source>
        <translation>The data have changed. Save them?</translation>
    </message>
    <message>
        <source>“%1”不是是非值。</source>
        <translation>&quot;%1&quot; is not a true/false value.</translation>
    </message>
    <message>
        <source>“%1”不是文字。</source>
        <translation>&quot;%1&quot; is not a text.</translation>
    </message>
    <message>
        <source>“%1”不是 %2 到 %3 之间的整数。</source>
        <translation>&quot;%1&quot; is not a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>“main”不是对象。</source>
        <translation>&quot;main&quot; is not an object.</translation>
    </message>
    <message>
        <source>单元格 %1 的内容无法识别。</source>
        <translation>The content of cell %1 is not understood.</translation>
    </message>
    <message>
        <source>“grid”不是数组。</source>
        <translation>&quot;grid&quot; is not an array.</translation>
    </message>
    <message>
        <source>表格超过 %1 行。</source>
        <translation>The grid has more than %1 rows.</translation>
    </message>
    <message>
        <source>表格第 %1 行不是数组。</source>
        <translation>Row %1 of the grid is not an array.</translation>
    </message>
    <message>
        <source>表格第 %1 行超过 %2 列。</source>
        <translation>Row %1 of the grid has more than %2 columns.</translation>
    </message>
    <message>
        <source>“windows”不是对象。</source>
        <translation>&quot;windows&quot; is not an object.</translation>
    </message>
    <message>
        <source>窗口“%1”的设置不是对象。</source>
        <translation>The settings of window &quot;%1&quot; are not an object.</translation>
    </message>
    <message>
        <source>这不是 Tabulix 工程文件。</source>
        <translation>This is not a Tabulix project file.</translation>
    </message>
    <message>
        <source>文件已损坏或不完整（第 %1 个字节处：%2）。</source>
        <translation>The file is damaged or incomplete (at byte %1: %2).</translation>
    </message>
    <message>
        <source>文件没有有效的格式版本。</source>
        <translation>The file has no valid format version.</translation>
    </message>
    <message>
        <source>这个工程文件由较新版本的 Tabulix 保存（格式版本 %1），本程序只能打开版本 %2 及以前的工程文件。请使用新版本的 Tabulix 打开它。</source>
        <translation>A newer Tabulix saved this project file (format version %1); this program opens format versions up to %2. Please open it with a newer Tabulix.</translation>
    </message>
    <message>
        <source>文件已损坏：%1</source>
        <translation>The file is damaged: %1</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Tabulix 工程文件( .tbx)|*.tbx</source>
        <translation>Tabulix projects (.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>该工程文件已经存在！是否覆盖此文件？</source>
        <translation>The project file exists already! Overwrite it?</translation>
    </message>
    <message>
        <source>工程文件没有保存，原有文件保持不变。</source>
        <translation>The project was not saved; the existing file is unchanged.</translation>
    </message>
    <message>
        <source>没有打开工程文件，表格和设置保持不变。</source>
        <translation>No project was opened; the grid and the settings are unchanged.</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>文件大于 64 MB。</source>
        <translation>The file is larger than 64 MB.</translation>
    </message>
    <message>
        <source>文件无法读取。</source>
        <translation>The file cannot be read.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>图片大小</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>宽度（像素）：</source>
        <translation>Width (pixels):</translation>
    </message>
    <message>
        <source>高度（像素）：</source>
        <translation>Height (pixels):</translation>
    </message>
</context>
<context>
    <name>RankingReport</name>
    <message>
        <source>第%1个函数：%2</source>
        <translation>Function %1: %2</translation>
    </message>
    <message>
        <source>；</source>
        <comment>between the figures of a line</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1拟合概率 T= %2</source>
        <translation>%1 fit probability T= %2</translation>
    </message>
    <message>
        <source>Ｙ代表第%1列(%2)、Ｘ代表第%3列(%4)数据，每列 %5 行数据。</source>
        <translation>Y is column %1 (%2), X is column %3 (%4); row(s) in each: %5.</translation>
    </message>
    <message>
        <source>      按函数逐项进行一元相关分析    ----   </source>
        <translation>      One-variable regression, function by function    ----   </translation>
    </message>
    <message>
        <source>********** 按相关系数(R)由大到小排列数据后，显示如下：**********</source>
        <translation>********** The same functions by falling correlation coefficient R: **********</translation>
    </message>
    <message>
        <source>说明：Ｒ表示拟合相关系数，一般&gt; 0.8 为高度相关，接近 1 时最优。</source>
        <translation>Notes: R is the correlation coefficient of the fit; above 0.8 it is strong, the nearer to 1 the better.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;Ｓ表示拟合标准差，越小越好，须联系数据的平均值对比分析。</source>
        <translation>&#x3000;&#x3000;&#x3000;S is the standard error of the fit: the smaller the better, judged against the mean of the data.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;----------------  End  ----------------  </source>
        <translation>&#x3000;&#x3000;&#x3000;----------------  End  ----------------  </translation>
    </message>
    <message>
        <source>【本程序附加的精度检查，不属于上面的报告】</source>
        <translation>[The accuracy check of this program, not part of the report above]</translation>
    </message>
    <message>
        <source>当数据的行数超过几十行后，计算时间将逐渐增加，有可能从几分钟逐步增加到几十分钟。请你耐心等待！</source>
        <translation>With more than a few dozen rows the computation grows longer, from minutes up to tens of minutes. Please be patient!</translation>
    </message>
    <message>
        <source>算时：</source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>第%1个函数</source>
        <translation>Function(s) %1</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the numbers of functions</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>精度警告：%1的拟合数值只保留不到 6 位有效数字，不可信；--accurate 列出稳定解法（QR 分解）的结果。</source>
        <translation>Accuracy warning: the fitted values of %1 keep fewer than 6 significant digits and cannot be trusted; --accurate lists the stable (QR) solution.</translation>
    </message>
    <message>
        <source>双值提示：%1的各点分别取了 ±√ 的较近一支，所列公式（取 + 号）的 R 与所示的不同；--accurate 列出这些 R。</source>
        <translation>Two branches: %1 took the nearer branch of ±√ at each point, so R of the printed formula (the + sign) differs from R shown; --accurate lists these R.</translation>
    </message>
</context>
<context>
    <name>RankingStatistics</name>
    <message>
        <source>项矩阵奇异（秩 %1，参数 %2 个），这个公式等于参数更少的公式，不参加排序。</source>
        <translation>Singular term matrix (rank %1, %2 parameters): the formula equals one with fewer parameters and is not ranked.</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>函数</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>R(所列公式)</source>
        <translation>R (formula)</translation>
    </message>
    <message>
        <source>调整R²</source>
        <translation>Adj. R²</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>【本程序附加的统计排序，不属于函数逐项分析报告】按 AICc 排序（越小越好）</source>
        <translation>[Ranking by AICc added by this program, not part of the function-by-function report] (the smaller the better)</translation>
    </message>
    <message>
        <source>说明：R、调整R² 和 AICc 来自稳定解法（QR 分解）对所列公式的拟合。AICc = AIC + 2k(k+1)/(n−k−1)，AIC = −2·lnL + 2k，</source>
        <translation>Notes: R, adjusted R² and AICc come from the stable (QR) fit of the printed formula. AICc = AIC + 2k(k+1)/(n−k−1), AIC = −2·lnL + 2k,</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;k 为参数个数加 1（σ 计在内）；ΔAICc 小于 2 的模型与最优者难以区分。</source>
        <translation>&#x3000;&#x3000;&#x3000;k is the number of parameters plus 1 (for σ); models with ΔAICc below 2 are hard to tell from the best.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;± 双值函数：各点分别取了 ±√ 的较近一支，函数逐项分析报告中的 R 不是所列公式的 R；本表按所列公式（各点都取 +√X）计算。</source>
        <translation>&#x3000;&#x3000;&#x3000;± two-branch function: each point took the nearer branch of ±√, so R in the function-by-function report is not R of the printed formula; this table uses the printed formula (+√X at every point).</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;⚠ 函数逐项分析报告中这个拟合的数值只保留不到 6 位有效数字。</source>
        <translation>&#x3000;&#x3000;&#x3000;⚠ the values of this fit in the function-by-function report keep fewer than 6 significant digits.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;第%1个函数没有 AICc：%2</source>
        <translation>&#x3000;&#x3000;&#x3000;Function(s) %1 have no AICc: %2</translation>
    </message>
</context>
<context>
    <name>RawTextReader</name>
    <message>
        <source>第 %1 行第 %2 个值</source>
        <translation>row %1, value %2</translation>
    </message>
    <message>
        <source>%1 个值没有数，按 0 读入：%2</source>
        <translation>values without a number, read as 0: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 个值超出范围，按 0 读入：%2</source>
        <translation>values out of range, read as 0: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 行在空值处结束，其后的 %2 个值没有读入：数据%3</source>
        <translation>rows ending at an empty value: %1; values after it not read: %2 (%3 of the data)</translation>
    </message>
    <message>
        <source>每行只读入前 %1 个值，%2 行中其后的 %3 个值没有读入：数据%4</source>
        <translation>Only %1 values a row were read; values not read after them: %3 in %2 row(s) (%4 of the data)</translation>
    </message>
    <message>
        <source>只读入前 %1 行数据，其后 %2 行没有读入</source>
        <translation>Only the first %1 rows of data were read; rows not read after them: %2</translation>
    </message>
    <message>
        <source>为 </source>
        <translation> read as </translation>
    </message>
    <message>
        <source>%1 个值除了数还有别的字，按开头的数读入：%2</source>
        <translation>values with more than a number, read by their leading number: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ReadData</name>
    <message>
        <source>总行数：</source>
        <translation>Rows: </translation>
    </message>
    <message>
        <source>有效列数：</source>
        <translation>Valid columns: </translation>
    </message>
    <message>
        <source>冗余列数：</source>
        <translation>Extra columns: </translation>
    </message>
    <message>
        <source>表格保持原样，没有整理，以免丢掉这些数</source>
        <translation>The grid was left as it was, not tidied, so that these numbers are not lost</translation>
    </message>
    <message>
        <source>，所以表格保持原样，没有整理</source>
        <translation>; so the grid was left as it was, not tidied</translation>
    </message>
    <message>
        <source>表格保持原样，没有整理，以免丢掉这些行</source>
        <translation>The grid stays as it is, not tidied, so that these rows are not lost</translation>
    </message>
</context>
<context>
    <name>ReadNotice</name>
    <message>
        <source>注意：</source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>等</source>
        <comment>after a list that goes on</comment>
        <translation>, …</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>rows %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>注意：保存会被拒绝，所以没有列出保存的文本：</source>
        <translation>Note: the save would be refused, so the saved text is not listed: </translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 不是文件夹。</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>保存时间：%1
表格：%2 行 × %3 列，%4 个单元格有内容（恢复文件 %5 字节）</source>
        <translation>Saved: %1
Grid: %2 rows × %3 columns, %4 cells filled (recovery file of %5 bytes)</translation>
    </message>
    <message>
        <source>上次未正常退出，是否恢复数据？</source>
        <translation>Tabulix did not close normally last time. Recover the data?</translation>
    </message>
    <message>
        <source>上次未正常退出时留下的恢复文件已损坏，无法恢复。已将它另存为：
%1</source>
        <translation>The recovery file left when Tabulix last closed abnormally is damaged and cannot be recovered. It was kept as:
%1</translation>
    </message>
    <message>
        <source>无法在 %1 中保存恢复文件，程序意外退出时将不能恢复数据。请及时保存数据。</source>
        <translation>No recovery file can be saved in %1, so the data cannot be recovered if the program stops unexpectedly. Please save your data.</translation>
    </message>
    <message>
        <source>无法写入恢复文件，程序意外退出时将不能恢复数据。请及时保存数据。</source>
        <translation>The recovery file cannot be written, so the data cannot be recovered if the program stops unexpectedly. Please save your data.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>保存报告</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>文本文件( .txt)|*.txt</source>
        <translation>Text files (.txt)|*.txt</translation>
    </message>
    <message>
        <source>是否覆盖？</source>
        <translation>Replace?</translation>
    </message>
    <message>
        <source>该文本文件已经存在！是否覆盖此文件？</source>
        <translation>This text file exists already. Replace it?</translation>
    </message>
    <message>
        <source>保存为文本文件…</source>
        <translation>Save as text file…</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
</context>
<context>
    <name>SnapshotHistory</name>
    <message>
        <source>恢复前%1值</source>
        <translation>Restore %1</translation>
    </message>
    <message>
        <source>恢复前值</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>文件大于 64 MB，没有读取。</source>
        <translation>The file is larger than 64 MB and was not read.</translation>
    </message>
    <message>
        <source>文件已损坏，无法读取。</source>
        <translation>The file is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>工作表超过 %1 行，远多于表格的 %2 行，没有读取。</source>
        <translation>The sheet has more than %1 rows, far more than the %2 rows of the grid, and was not read.</translation>
    </message>
    <message>
        <source>文件中没有工作表。</source>
        <translation>The file has no sheet.</translation>
    </message>
    <message>
        <source>文件读取超过 %1 秒仍未读完，没有读取。</source>
        <translation>Reading the file took more than %1 seconds without finishing; it was not read.</translation>
    </message>
    <message>
        <source>文件设有密码（已加密），无法读取。请在电子表格程序中去掉密码后再提取。</source>
        <translation>The file is protected by a password (encrypted) and cannot be read. Remove the password in the spreadsheet program, then load it.</translation>
    </message>
    <message>
        <source>这是旧的 .xls 格式，无法读取。请在电子表格程序中另存为 .xlsx 或 .ods 后再提取。</source>
        <translation>This is the old .xls format, which cannot be read. Save it as .xlsx or .ods in the spreadsheet program, then load it.</translation>
    </message>
    <message>
        <source>文件已损坏，或不是 .xlsx / .ods 文件，无法读取。</source>
        <translation>The file is damaged, or not a .xlsx / .ods file, and cannot be read.</translation>
    </message>
    <message>
        <source>文件解压后大于 64 MB，没有读取。</source>
        <translation>Unpacked, the file is larger than 64 MB and was not read.</translation>
    </message>
    <message>
        <source>这个压缩文件不是 .xlsx / .ods 电子表格，无法读取。</source>
        <translation>This zip file is not a .xlsx / .ods spreadsheet and cannot be read.</translation>
    </message>
    <message>
        <source>读入工作表“%1”（文件中共 %2 个工作表）</source>
        <translation>Read sheet “%1” (of %2 sheets in the file)</translation>
    </message>
    <message>
        <source>表格只有 %1 行，工作表中其后的 %2 行没有放入表格</source>
        <translation>The grid has only %1 rows; rows of the sheet not put in it: %2</translation>
    </message>
    <message>
        <source>表格只有 %1 列（A～Z），第 %1 列以后的 %2 列没有放入表格</source>
        <translation>The grid has only %1 columns (A to Z); columns of the sheet not put in it: %2</translation>
    </message>
    <message>
        <source>找不到读取电子表格的组件（%1），无法读取。请重新安装本程序。</source>
        <translation>The component that reads spreadsheets (%1) was not found, so the file cannot be read. Please reinstall the program.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetView</name>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>StartupSample</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>第一列</source>
        <translation>Col 1</translation>
    </message>
    <message>
        <source>第二列</source>
        <translation>Col 2</translation>
    </message>
    <message>
        <source>第三列</source>
        <translation>Col 3</translation>
    </message>
    <message>
        <source>第四列</source>
        <translation>Col 4</translation>
    </message>
    <message>
        <source>第五列</source>
        <translation>Col 5</translation>
    </message>
    <message>
        <source>第六列</source>
        <translation>Col 6</translation>
    </message>
    <message>
        <source>第七列</source>
        <translation>Col 7</translation>
    </message>
    <message>
        <source>第八列</source>
        <translation>Col 8</translation>
    </message>
    <message>
        <source>第九列</source>
        <translation>Col 9</translation>
    </message>
    <message>
        <source>第十列</source>
        <translation>Col 10</translation>
    </message>
</context>
<context>
    <name>StatisticsGrid</name>
    <message>
        <source>（统计项目）</source>
        <translation>(Statistic)</translation>
    </message>
    <message>
        <source> 频 数 (N)</source>
        <translation>Count (N)</translation>
    </message>
    <message>
        <source>最大值 (Max)</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最小值 (Min)</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>平均值 (Avg)</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>合计值 (Sum)</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>样本方差 (V)</source>
        <translation>Sample var. (V)</translation>
    </message>
    <message>
        <source>样本均方差 (δ)</source>
        <translation>Sample SD (δ)</translation>
    </message>
    <message>
        <source>样本变异系数(C)</source>
        <translation>Sample CV (C)</translation>
    </message>
    <message>
        <source>总体方差 (V)</source>
        <translation>Pop. var. (V)</translation>
    </message>
    <message>
        <source>总体均方差 (δ)</source>
        <translation>Pop. SD (δ)</translation>
    </message>
    <message>
        <source>总体变异系数(C)</source>
        <translation>Pop. CV (C)</translation>
    </message>
    <message>
        <source>%1 位小数</source>
        <translation>%1 decimals</translation>
    </message>
    <message>
        <source>最大位数</source>
        <translation>All digits</translation>
    </message>
    <message>
        <source>第一列</source>
        <translation>Col 1</translation>
    </message>
    <message>
        <source>第二列</source>
        <translation>Col 2</translation>
    </message>
    <message>
        <source>第三列</source>
        <translation>Col 3</translation>
    </message>
</context>
<context>
    <name>StatisticsTexts</name>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>标准误</source>
        <translation>Std. error</translation>
    </message>
    <message>
        <source>t 值</source>
        <translation>t value</translation>
    </message>
    <message>
        <source>p 值</source>
        <translation>p value</translation>
    </message>
    <message>
        <source>%1 置信下限</source>
        <translation>%1 CI lower</translation>
    </message>
    <message>
        <source>%1 置信上限</source>
        <translation>%1 CI upper</translation>
    </message>
    <message>
        <source>n = %1，没有统计记录。</source>
        <translation>n = %1, no statistics.</translation>
    </message>
    <message>
        <source>n = %1，参数 p = %2，剩余自由度 = %3</source>
        <translation>n = %1, parameters p = %2, residual degrees of freedom = %3</translation>
    </message>
    <message>
        <source>（项矩阵的秩只有 %1）</source>
        <translation> (the term matrix has rank %1 only)</translation>
    </message>
    <message>
        <source>残差平方和 RSS = %1，残差标准差 σ = %2</source>
        <translation>residual sum of squares RSS = %1, residual standard deviation σ = %2</translation>
    </message>
    <message>
        <source>R² = %1，调整 R² = %2</source>
        <translation>R² = %1, adjusted R² = %2</translation>
    </message>
    <message>
        <source>F = %1（自由度 %2 和 %3），F 的 p 值 = %4</source>
        <translation>F = %1 (%2 and %3 degrees of freedom), p value of F = %4</translation>
    </message>
    <message>
        <source>对数似然 lnL = %1，AIC = %2，AICc = %3，BIC = %4（k = %5：参数个数加 1，σ 计在内）</source>
        <translation>log-likelihood lnL = %1, AIC = %2, AICc = %3, BIC = %4 (k = %5: the parameters plus 1 for σ)</translation>
    </message>
    <message>
        <source>说明：</source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>无法形成 %1：%2</source>
        <translation>No %1: %2</translation>
    </message>
    <message>
        <source>【本程序附加的统计详情，置信水平 %1】</source>
        <translation>[Statistics added by this program, confidence level %1]</translation>
    </message>
    <message>
        <source>没有统计记录：手动设定的参数不是拟合的结果。</source>
        <translation>No statistics: parameters set by hand are not a fit.</translation>
    </message>
    <message>
        <source>没有统计记录：没有可以拟合的项。</source>
        <translation>No statistics: there is no term to fit.</translation>
    </message>
    <message>
        <source>剩余自由度	%1</source>
        <translation>Residual df	%1</translation>
    </message>
    <message>
        <source>残差标准差</source>
        <translation>Residual std. dev.</translation>
    </message>
    <message>
        <source>调整 R²</source>
        <translation>Adjusted R²</translation>
    </message>
    <message>
        <source>F 的 p 值</source>
        <translation>p value of F</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>无法形成 %1</source>
        <translation>No %1</translation>
    </message>
    <message>
        <source>GBK</source>
        <comment>how aligned tables count columns: GBK as Chinese fonts show characters, Unicode as Latin fonts do</comment>
        <translation>Unicode</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>文件第 %1 行的引号没有配对，按普通字符读入</source>
        <translation>The quote in line %1 of the file has no partner and was read as a plain character</translation>
    </message>
    <message>
        <source>第一列的行名都是数，读取时会被当作数据，所以没有放入表格</source>
        <translation>The row names of the first column are all numbers, which a read would take for data, so they were not put in the grid</translation>
    </message>
    <message>
        <source>表格只有 %1 行，文件中其后的 %2 行没有放入表格</source>
        <translation>The grid has only %1 rows; rows of the file not put in it: %2</translation>
    </message>
    <message>
        <source>表格只有 %1 列（A～Z），第 %1 列以后的 %2 列没有放入表格</source>
        <translation>The grid has only %1 columns (A to Z); columns of the file not put in it: %2</translation>
    </message>
    <message>
        <source>为 </source>
        <translation> read as </translation>
    </message>
    <message>
        <source>逗号分隔</source>
        <translation>comma-separated</translation>
    </message>
    <message>
        <source>分号分隔</source>
        <translation>semicolon-separated</translation>
    </message>
    <message>
        <source>TAB 分隔</source>
        <translation>tab-separated</translation>
    </message>
    <message>
        <source>空格分隔</source>
        <translation>blank-separated</translation>
    </message>
    <message>
        <source>、小数逗号</source>
        <translation>, decimal commas</translation>
    </message>
    <message>
        <source>、第 1 行是列名</source>
        <translation>, first row holds names</translation>
    </message>
    <message>
        <source>、第 1 列是行名</source>
        <translation>, first column holds row names</translation>
    </message>
    <message>
        <source>文件用分号分隔、小数逗号，%1 个数按小数逗号读入（千位点去掉）：如 %2</source>
        <translation>a semicolon-separated file with decimal commas; numbers read with decimal commas (thousands points dropped): %1 (e.g. %2)</translation>
    </message>
    <message>
        <source>%1 个数带千位逗号，去掉逗号读入：如 %2</source>
        <translation>numbers with thousands commas, read without them: %1 (e.g. %2)</translation>
    </message>
    <message>
        <source>分号分隔、小数逗号</source>
        <translation>semicolon-separated with decimal commas</translation>
    </message>
    <message>
        <source>小数逗号</source>
        <translation>decimal commas</translation>
    </message>
    <message>
        <source>带引号的字段</source>
        <translation>quoted fields</translation>
    </message>
    <message>
        <source>缺失值</source>
        <translation>missing values</translation>
    </message>
    <message>
        <source>第 1 行是列名</source>
        <translation>first row holds names</translation>
    </message>
</context>
<context>
    <name>TermKindCatalogue</name>
    <message>
        <source>线性函数</source>
        <translation>Linear X</translation>
    </message>
    <message>
        <source>平方函数</source>
        <translation>X²</translation>
    </message>
    <message>
        <source>立方函数</source>
        <translation>X³</translation>
    </message>
    <message>
        <source>四方函数</source>
        <translation>X⁴</translation>
    </message>
    <message>
        <source>开平方函数</source>
        <translation>√X</translation>
    </message>
    <message>
        <source>开立方函数</source>
        <translation>∛X</translation>
    </message>
    <message>
        <source>开四方函数</source>
        <translation>X^(1/4)</translation>
    </message>
    <message>
        <source>倒数函数</source>
        <translation>1/X</translation>
    </message>
    <message>
        <source>倒平方函数</source>
        <translation>1/X²</translation>
    </message>
    <message>
        <source>倒立方函数</source>
        <translation>1/X³</translation>
    </message>
    <message>
        <source>倒四方函数</source>
        <translation>1/X⁴</translation>
    </message>
    <message>
        <source>倒开平方函数</source>
        <translation>1/√X</translation>
    </message>
    <message>
        <source>倒开立方函数</source>
        <translation>1/∛X</translation>
    </message>
    <message>
        <source>倒开四方函数</source>
        <translation>1/X^(1/4)</translation>
    </message>
    <message>
        <source>e次方函数</source>
        <translation>X^e</translation>
    </message>
    <message>
        <source>e指数函数</source>
        <translation>e^X</translation>
    </message>
    <message>
        <source>自然对数</source>
        <translation>Ln X</translation>
    </message>
    <message>
        <source>10指数函数</source>
        <translation>10^X</translation>
    </message>
    <message>
        <source>常用对数</source>
        <translation>Lg X</translation>
    </message>
    <message>
        <source>双曲正弦</source>
        <translation>Sinh X</translation>
    </message>
    <message>
        <source>双曲余弦</source>
        <translation>Cosh X</translation>
    </message>
    <message>
        <source>双曲正切</source>
        <translation>Tanh X</translation>
    </message>
    <message>
        <source>双曲余切</source>
        <translation>Coth X</translation>
    </message>
    <message>
        <source>正弦函数</source>
        <translation>Sin X</translation>
    </message>
    <message>
        <source>余弦函数</source>
        <translation>Cos X</translation>
    </message>
    <message>
        <source>正切函数</source>
        <translation>Tan X</translation>
    </message>
    <message>
        <source>余切函数</source>
        <translation>Cot X</translation>
    </message>
    <message>
        <source>反正弦函数</source>
        <translation>ArcSin X</translation>
    </message>
    <message>
        <source>反余弦函数</source>
        <translation>ArcCos X</translation>
    </message>
    <message>
        <source>反正切函数</source>
        <translation>ArcTan X</translation>
    </message>
    <message>
        <source>反余切函数</source>
        <translation>ArcCot X</translation>
    </message>
    <message>
        <source>正割函数</source>
        <translation>Sec X</translation>
    </message>
    <message>
        <source>余割函数</source>
        <translation>Csc X</translation>
    </message>
    <message>
        <source>反正割函数</source>
        <translation>ArcSec X</translation>
    </message>
    <message>
        <source>反余割函数</source>
        <translation>ArcCsc X</translation>
    </message>
</context>
<context>
    <name>TermKinds</name>
    <message>
        <source>对于第 %1 列、第 %2 行的数据 X= %3 的值，</source>
        <translation>For the value X= %3 of column %1, row %2:</translation>
    </message>
    <message>
        <source>你当前的函数选项被取消了！程序自动选择[线性函数]！</source>
        <translation>Your choice of term kind was undone: the program chose [Linear X]!</translation>
    </message>
    <message>
        <source>超出范围错误</source>
        <translation>Out of range</translation>
    </message>
    <message>
        <source>[%1]要求 %2 至 %3，数值超出范围错误？</source>
        <translation>[%1] needs values from %2 to %3: out of range?</translation>
    </message>
    <message>
        <source>数值为零错误</source>
        <translation>Zero value</translation>
    </message>
    <message>
        <source>[%1]要求数据不能为零，数值为零错误？</source>
        <translation>[%1] needs values other than zero: a zero?</translation>
    </message>
    <message>
        <source>计算溢出错误</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>在计算其[%1]时，超出了程序可计算范围，发生溢出错误？</source>
        <translation>Computing its [%1] went beyond what the program can compute: an overflow?</translation>
    </message>
    <message>
        <source>取绝对值</source>
        <translation>|X|</translation>
    </message>
    <message>
        <source>取整数</source>
        <translation>Int X</translation>
    </message>
    <message>
        <source>取正整数</source>
        <translation>Int |X|</translation>
    </message>
    <message>
        <source>取偶数</source>
        <translation>Even X</translation>
    </message>
    <message>
        <source>取奇数</source>
        <translation>Odd X</translation>
    </message>
    <message>
        <source>取正偶数</source>
        <translation>Even |X|</translation>
    </message>
    <message>
        <source>取正奇数</source>
        <translation>Odd |X|</translation>
    </message>
</context>
<context>
    <name>TextRouting</name>
    <message>
        <source>漏掉空行下面的 %1 个数</source>
        <translation>miss the numbers below a blank line (%1)</translation>
    </message>
    <message>
        <source>把单元格里的几个数只读作一个，少读 %1 个数</source>
        <translation>take several numbers in a cell for one (%1 fewer)</translation>
    </message>
    <message>
        <source>读不到数据</source>
        <translation>find no data</translation>
    </message>
    <message>
        <source>多把 %1 个字读作 0</source>
        <translation>read more words as 0 (%1)</translation>
    </message>
    <message>
        <source>文件像表格（%1），但按表格读会%2，所以按原始文本读入</source>
        <translation>The file looks like a table (%1), but reading it as one would %2, so it was read as raw text</translation>
    </message>
    <message>
        <source>文件按表格读入（%1）</source>
        <translation>The file was read as a table (%1)</translation>
    </message>
</context>
<context>
    <name>TimingTest</name>
    <message>
        <source>Form 测试运算时间  ---  999万次运算</source>
        <translation>Timing test  ---  9,990,000 operations</translation>
    </message>
    <message>
        <source>用时：</source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>Error -- 除数为零或数据溢出，无法完成测试！</source>
        <translation>Error -- a division by zero or an overflow: the test cannot finish!</translation>
    </message>
</context>
<context>
    <name>WindowReach</name>
    <message>
        <source>原始数据表格</source>
        <translation>Raw data grid</translation>
    </message>
    <message>
        <source>%1 减小一格</source>
        <translation>%1, one division down</translation>
    </message>
    <message>
        <source>%1 增大一格</source>
        <translation>%1, one division up</translation>
    </message>
    <message>
        <source>参数 %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>%1 减小 10%</source>
        <translation>%1 down 10%</translation>
    </message>
    <message>
        <source>%1 增大 10%</source>
        <translation>%1 up 10%</translation>
    </message>
    <message>
        <source>拟合标准差与拟合概率</source>
        <translation>Standard error and fit probability</translation>
    </message>
    <message>
        <source>相关分析图</source>
        <translation>Regression chart</translation>
    </message>
    <message>
        <source>竖轴格数</source>
        <translation>Y-axis divisions</translation>
    </message>
    <message>
        <source>横轴格数</source>
        <translation>X-axis divisions</translation>
    </message>
    <message>
        <source>竖轴 自定轴</source>
        <translation>Y axis custom</translation>
    </message>
    <message>
        <source>横轴 自定轴</source>
        <translation>X axis custom</translation>
    </message>
    <message>
        <source>参数 定参数</source>
        <translation>Parameters set by hand</translation>
    </message>
    <message>
        <source>竖轴最大值</source>
        <translation>Y-axis maximum</translation>
    </message>
    <message>
        <source>竖轴最小值</source>
        <translation>Y-axis minimum</translation>
    </message>
    <message>
        <source>横轴最大值</source>
        <translation>X-axis maximum</translation>
    </message>
    <message>
        <source>横轴最小值</source>
        <translation>X-axis minimum</translation>
    </message>
    <message>
        <source>拟合函数</source>
        <translation>Fitted function</translation>
    </message>
    <message>
        <source>线性项</source>
        <translation>Linear term</translation>
    </message>
    <message>
        <source>%1 选用</source>
        <translation>%1 used</translation>
    </message>
    <message>
        <source>%1 作为 Y</source>
        <translation>%1 as Y</translation>
    </message>
    <message>
        <source>%1 函数类型</source>
        <translation>%1 term kind</translation>
    </message>
    <message>
        <source>%1 功能参数</source>
        <translation>%1 pre-transform</translation>
    </message>
    <message>
        <source>%1 显示信息</source>
        <translation>%1 name</translation>
    </message>
    <message>
        <source>%1 对应系数</source>
        <translation>%1 coefficient</translation>
    </message>
    <message>
        <source>总体的相关系数 R</source>
        <translation>Multiple correlation coefficient R</translation>
    </message>
    <message>
        <source>总体的估计标准误差 S</source>
        <translation>Standard error of the fit S</translation>
    </message>
    <message>
        <source>误差基线</source>
        <translation>Error baseline</translation>
    </message>
    <message>
        <source>系数的小数格式</source>
        <translation>Decimals of the coefficients</translation>
    </message>
    <message>
        <source>分析成果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>组合函数</source>
        <translation>Combined model</translation>
    </message>
    <message>
        <source>%1 第 %2 项</source>
        <translation>%1 term %2</translation>
    </message>
    <message>
        <source>%1 数据列</source>
        <translation>%1 column</translation>
    </message>
    <message>
        <source>%1 第 %2 项前的运算符</source>
        <translation>%1 operator before term %2</translation>
    </message>
    <message>
        <source>%1 的表达式</source>
        <translation>%1 expression</translation>
    </message>
    <message>
        <source>拟合概率 T</source>
        <translation>Fit probability T</translation>
    </message>
    <message>
        <source>操作提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>Uses</translation>
    </message>
    <message>
        <source>方程个数</source>
        <translation>Number of equations</translation>
    </message>
    <message>
        <source>方程组表格</source>
        <translation>Equation grid</translation>
    </message>
    <message>
        <source>统计表格</source>
        <translation>Statistics grid</translation>
    </message>
    <message>
        <source>小数格式</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>系统误差分析报告</source>
        <translation>Systematic error report</translation>
    </message>
    <message>
        <source>保留小数位数</source>
        <translation>Decimals kept</translation>
    </message>
    <message>
        <source>输入数字</source>
        <translation>Number typed</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>置信带与预测带的置信水平</source>
        <translation>Confidence level of the bands</translation>
    </message>
    <message>
        <source>残差的种类</source>
        <translation>Kind of residuals</translation>
    </message>
    <message>
        <source>竖轴误差棒的 σ 列</source>
        <translation>σ column of the Y error bars</translation>
    </message>
    <message>
        <source>横轴误差棒的 σ 列</source>
        <translation>σ column of the X error bars</translation>
    </message>
    <message>
        <source>统计详情的参数表</source>
        <translation>Parameter table of the statistics</translation>
    </message>
    <message>
        <source>统计详情的拟合数值</source>
        <translation>Figures of the fit</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>σ 所在的列</source>
        <translation>Column of σ</translation>
    </message>
    <message>
        <source>模型目录</source>
        <translation>Model catalogue</translation>
    </message>
    <message>
        <source>公式 y =</source>
        <translation>Formula y =</translation>
    </message>
    <message>
        <source>参数与初值</source>
        <translation>Parameters and starting values</translation>
    </message>
    <message>
        <source>按 AICc 排序的模型</source>
        <translation>Models by AICc</translation>
    </message>
    <message>
        <source>非线性拟合报告</source>
        <translation>Nonlinear fit report</translation>
    </message>
</context>
<context>
    <name>tabulix::FigureControls</name>
    <message>
        <source>图层（本程序增加）：</source>
        <translation>Added:</translation>
    </message>
    <message>
        <source>出版样式</source>
        <translation>Publication</translation>
    </message>
    <message>
        <source>白底、整数刻度、图例与拟合式，供论文和报告使用</source>
        <translation>White background, round ticks, legend and fitted formula, for papers and reports</translation>
    </message>
    <message>
        <source>置信带</source>
        <translation>Confidence</translation>
    </message>
    <message>
        <source>拟合曲线（平均响应）的置信带</source>
        <translation>Confidence band of the fitted curve (mean response)</translation>
    </message>
    <message>
        <source>预测带</source>
        <translation>Prediction</translation>
    </message>
    <message>
        <source>单次新观测值的预测带</source>
        <translation>Prediction band of a single new observation</translation>
    </message>
    <message>
        <source>置信带与预测带的置信水平</source>
        <translation>Confidence level of the bands</translation>
    </message>
    <message>
        <source>残差图</source>
        <translation>Residuals</translation>
    </message>
    <message>
        <source>在图下方画出各点的残差，与图共用横轴</source>
        <translation>Draw the residuals below the chart on the same X axis</translation>
    </message>
    <message>
        <source>残差或标准化残差</source>
        <translation>Residuals or standardized residuals</translation>
    </message>
    <message>
        <source>残差</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>标准化残差</source>
        <translation>Standardized</translation>
    </message>
    <message>
        <source>误差棒 σ：竖</source>
        <translation>σ: Y</translation>
    </message>
    <message>
        <source>竖轴数据的 σ 所在的列</source>
        <translation>The column of σ of the Y data</translation>
    </message>
    <message>
        <source>横轴数据的 σ 所在的列</source>
        <translation>The column of σ of the X data</translation>
    </message>
    <message>
        <source>横</source>
        <translation>X</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>这些选项由本程序增加，默认全部关闭</source>
        <translation>These options are additions of this program, all off by default</translation>
    </message>
</context>
<context>
    <name>tabulix::FigureExportDialog</name>
    <message>
        <source>导出图片（报告用）</source>
        <translation>Export picture for a report</translation>
    </message>
    <message>
        <source>PDF 与 SVG 为矢量图，按毫米计；PNG 按像素与分辨率计</source>
        <translation>PDF and SVG are vector pictures sized in millimetres; PNG is sized in pixels at a resolution</translation>
    </message>
    <message>
        <source>格式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>宽 × 高：</source>
        <translation>Width × height:</translation>
    </message>
    <message>
        <source>分辨率：</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>出版样式：白底、整数刻度、图例与拟合式</source>
        <translation>Publication style: white background, round ticks, legend and fitted formula</translation>
    </message>
    <message>
        <source>出版样式</source>
        <translation>Publication style</translation>
    </message>
    <message>
        <source>窗口原样式</source>
        <translation>As in the window</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>置信带</source>
        <translation>Confidence band</translation>
    </message>
    <message>
        <source>预测带</source>
        <translation>Prediction band</translation>
    </message>
    <message>
        <source>置信带与预测带的置信水平</source>
        <translation>Confidence level of the bands</translation>
    </message>
    <message>
        <source>拟合带：</source>
        <translation>Bands:</translation>
    </message>
    <message>
        <source>残差图</source>
        <translation>Residual plot</translation>
    </message>
    <message>
        <source>残差或标准化残差</source>
        <translation>Residuals or standardized residuals</translation>
    </message>
    <message>
        <source>残差</source>
        <translation>Residuals</translation>
    </message>
    <message>
        <source>标准化残差</source>
        <translation>Standardized residuals</translation>
    </message>
    <message>
        <source>残差：</source>
        <translation>Residuals:</translation>
    </message>
    <message>
        <source>误差棒 ±σ</source>
        <translation>Error bars ±σ</translation>
    </message>
    <message>
        <source>先在窗口中选定 σ 所在的列</source>
        <translation>Choose the σ columns in the window first</translation>
    </message>
    <message>
        <source>误差棒：</source>
        <translation>Error bars:</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>点的直径：</source>
        <translation>Point diameter:</translation>
    </message>
    <message>
        <source>曲线线宽：</source>
        <translation>Line width:</translation>
    </message>
    <message>
        <source>像素</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>tabulix::FormFangCheng</name>
    <message>
        <source>示例方程组</source>
        <translation>Example system</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>排列方程组</source>
        <translation>Lay out system</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>tabulix::FormNonlinearFit</name>
    <message>
        <source>（本程序附加的功能）</source>
        <translation>(a function added by this program)</translation>
    </message>
    <message>
        <source>比较后按 AICc 排序的模型：选一个来画</source>
        <translation>The models compared, by AICc: choose one to draw</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Y 取哪一列</source>
        <translation>The column of Y</translation>
    </message>
    <message>
        <source>勾上的列依次是公式中的 x1、x2…；模型只用一列</source>
        <translation>The ticked columns are x1, x2… of the formula in turn; a model takes one</translation>
    </message>
    <message>
        <source>行号 N（1, 2, 3…）</source>
        <translation>Row number N (1, 2, 3…)</translation>
    </message>
    <message>
        <source>Y 列</source>
        <translation>Y column</translation>
    </message>
    <message>
        <source>X 列</source>
        <translation>X columns</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>目录中的模型</source>
        <translation>Catalogue model</translation>
    </message>
    <message>
        <source>输入公式 y =</source>
        <translation>Formula y =</translation>
    </message>
    <message>
        <source>选一个模型；初值由数据自动求出</source>
        <translation>Choose a model; its starting values come from the data</translation>
    </message>
    <message>
        <source>例如 a*exp(-k*x)+c；x 或 x1、x2… 是勾上的 X 列，其余的名字是参数</source>
        <translation>For example a*exp(-k*x)+c; x or x1, x2… are the ticked X columns, every other name is a parameter</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>初值</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>初值可以改写（改写后不再自动）；勾上“固定”的参数保持初值，不参加拟合</source>
        <translation>A starting value may be typed over (it is then no longer automatic); a parameter ticked “Fixed” keeps its start and is not fitted</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>误差平方和中各点的权重</source>
        <translation>The weight of each point in the sum of squared errors</translation>
    </message>
    <message>
        <source>置信区间和置信带的置信水平</source>
        <translation>The confidence level of the intervals and the band</translation>
    </message>
    <message>
        <source>按 1/σ² 加权时 σ 取哪一列</source>
        <translation>The column of σ when weighting by 1/σ²</translation>
    </message>
    <message>
        <source>权重</source>
        <translation>Weights</translation>
    </message>
    <message>
        <source>置信水平</source>
        <translation>Confidence</translation>
    </message>
    <message>
        <source>拟 合</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>比较所有模型</source>
        <translation>Compare all models</translation>
    </message>
    <message>
        <source>从自动初值拟合目录中适用的每个模型，按 AICc 排序，画出最好的</source>
        <translation>Fit every catalogue model that applies from its automatic start, rank them by AICc and draw the best</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>非线性拟合报告.txt</source>
        <translation>nonlinear fit report.txt</translation>
    </message>
    <message>
        <source>参数 %1 的初值“%2”不是数。</source>
        <translation>The starting value “%2” of parameter %1 is not a number.</translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>tabulix::FormTest</name>
    <message>
        <source>-123.456   输入数字A</source>
        <translation>-123.456   number A</translation>
    </message>
    <message>
        <source>-345.678   输入数字B</source>
        <translation>-345.678   number B</translation>
    </message>
    <message>
        <source>          显示计算用时间</source>
        <translation>          the time taken shows here</translation>
    </message>
    <message>
        <source>Dbl 乘法</source>
        <translation>Dbl multiply</translation>
    </message>
    <message>
        <source>Dbl 除法</source>
        <translation>Dbl divide</translation>
    </message>
    <message>
        <source>Dec 乘法</source>
        <translation>Dec multiply</translation>
    </message>
    <message>
        <source>Dec 除法</source>
        <translation>Dec divide</translation>
    </message>
    <message>
        <source>数字 1</source>
        <translation>No. 1</translation>
    </message>
    <message>
        <source>数字 2</source>
        <translation>No. 2</translation>
    </message>
    <message>
        <source>显示用时</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>tabulix::FormTongJi</name>
    <message>
        <source>方差（Variance）是累积各个数据与平均值之差的平方和后再取平均数；方差等于均方差的平方，V = δ^ 2 。</source>
        <translation>The variance is the mean of the squared differences between the values and their mean; it is the square of the standard deviation, V = δ^ 2 .</translation>
    </message>
    <message>
        <source>均方差(Mean Square Error)也称为标准偏差或标准差(Standard Deviation)；变异系数 = 均方差 ÷ 平均值。</source>
        <translation>The standard deviation δ is the square root of the variance; the coefficient of variation = standard deviation ÷ mean.</translation>
    </message>
    <message>
        <source>样本均方差等参数计算中使用频数为（N-1)的分母，总体均方差等参数计算中使用频数为 (N) 的分母。</source>
        <translation>The sample figures divide by (N-1), the population figures by (N).</translation>
    </message>
    <message>
        <source>数 据 统 计 分 析</source>
        <translation>Descriptive statistics</translation>
    </message>
    <message>
        <source>统一设定输出系数的小数格式</source>
        <translation>Decimals of all the figures shown</translation>
    </message>
    <message>
        <source>基础知识</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>复制表格</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>把整个表格复制到剪贴板（TAB 分隔），可粘贴到电子表格中</source>
        <translation>Copy the whole table to the clipboard (TAB-separated), to paste into a spreadsheet</translation>
    </message>
    <message>
        <source>统计表格</source>
        <translation>Statistics table</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>tabulix::FormWuCha</name>
    <message>
        <source>系统误差分析报告</source>
        <translation>Systematic error report</translation>
    </message>
    <message>
        <source>系 统 误 差 分 析</source>
        <translation>Systematic error analysis</translation>
    </message>
    <message>
        <source>统一设定输出系数的小数格式</source>
        <translation>Decimals of all the figures shown</translation>
    </message>
    <message>
        <source>保留</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>误差分析及回归分析的误差基线</source>
        <translation>The error baseline of the error analysis and the regressions</translation>
    </message>
    <message>
        <source>基础知识</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>保存、复制或打印报告</source>
        <translation>Save, copy or print the report</translation>
    </message>
    <message>
        <source>误差分析报告.txt</source>
        <translation>error report.txt</translation>
    </message>
</context>
<context>
    <name>tabulix::FormXgChuLi</name>
    <message>
        <source>误差分析及回归分析的误差基线</source>
        <translation>The error baseline of the error analysis and the regressions</translation>
    </message>
    <message>
        <source>设置拟合函数的误差基线</source>
        <translation>Error baseline of the fits</translation>
    </message>
    <message>
        <source>基础知识</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>存储数据时的分隔符，平时请不要随意修改分隔符！</source>
        <translation>The separator of a saved data file; do not change it without need!</translation>
    </message>
    <message>
        <source> 数据分隔符</source>
        <translation> Separator</translation>
    </message>
    <message>
        <source>读取数据是否有序号</source>
        <translation>Read row labels</translation>
    </message>
    <message>
        <source>存储数据是否有序号</source>
        <translation>Save row labels</translation>
    </message>
    <message>
        <source>存储成果时，是否带有序号一栏</source>
        <translation>Whether a save writes the column of row labels</translation>
    </message>
    <message>
        <source>涉及到角度时，全采用百分制角，例：89.9999接近直角。</source>
        <translation>All angles are in degrees: 89.9999 is nearly a right angle.</translation>
    </message>
    <message>
        <source>提取数据</source>
        <translation>Load data</translation>
    </message>
    <message>
        <source>从已有的文本文件中提取数据</source>
        <translation>Load the data of a text file</translation>
    </message>
    <message>
        <source>保存数据</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>向文本文件中存储数据</source>
        <translation>Save the data to a text file</translation>
    </message>
    <message>
        <source>恢复前值</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>恢复至整理前的状态</source>
        <translation>Bring back the grid as it was before it was tidied</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <source>清空数据，并存储整理字符串</source>
        <translation>Clear the grid, keeping it for Restore</translation>
    </message>
    <message>
        <source>处 理 数 据  ===&gt;  读 取 原 始 数 据 数 组 至 内 存</source>
        <translation>Process data  ===&gt;  read the table into memory</translation>
    </message>
    <message>
        <source>总行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>有效列数：</source>
        <translation>Valid columns:</translation>
    </message>
    <message>
        <source>冗余列数：</source>
        <translation>Extra columns:</translation>
    </message>
    <message>
        <source>Y 轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>X 轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>设定 Y 轴对应的数据列</source>
        <translation>The data column of the Y axis</translation>
    </message>
    <message>
        <source>设定 X 轴对应的数据列</source>
        <translation>The data column of the X axis</translation>
    </message>
    <message>
        <source>一元 相关性分析</source>
        <translation>One-variable regression</translation>
    </message>
    <message>
        <source>误 差 分 析</source>
        <translation>Error analysis</translation>
    </message>
    <message>
        <source>数 理 统 计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>组合 相关性分析</source>
        <translation>Combined regression</translation>
    </message>
    <message>
        <source>多元 相关性分析</source>
        <translation>Multivariate regression</translation>
    </message>
    <message>
        <source>操作步骤： 1、输入原始数据； 2、执行数据读取； 3、设置参数(前两项)； 4、选择命令按钮，执行相关操作。</source>
        <translation>Steps: 1. enter the raw data; 2. read them; 3. set the options (the first two); 4. press a command button.</translation>
    </message>
    <message>
        <source>求 解 方 程 组</source>
        <translation>Solve equations</translation>
    </message>
    <message>
        <source>函 数 图 形 分 析</source>
        <translation>Plot functions</translation>
    </message>
    <message>
        <source>计 算 常 用 函 数</source>
        <translation>Function calculator</translation>
    </message>
    <message>
        <source>示例数据</source>
        <translation>Example data</translation>
    </message>
    <message>
        <source>读取数据</source>
        <translation>Read data</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>把表格、各项设置和各分析窗口的选择保存为工程文件（.tbx）</source>
        <translation>Save the grid, the settings and the choices of every analysis window as a project file (.tbx)</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>打开工程文件，恢复表格、各项设置和各分析窗口的选择</source>
        <translation>Open a project file: the grid, the settings and the choices of every analysis window</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>|所有文件|*</source>
        <translation>|All files|*</translation>
    </message>
    <message>
        <source>文件无法读取。</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>非线性拟合（本程序附加）</source>
        <translation>Nonlinear fit (added)</translation>
    </message>
    <message>
        <source>用模型目录或输入的公式做非线性最小二乘拟合（Y 轴和 X 轴取右边选的列）</source>
        <translation>Nonlinear least-squares fit of a catalogue model or a typed formula (Y and X are the columns chosen at the right)</translation>
    </message>
</context>
<context>
    <name>tabulix::FormXgDuoYuan</name>
    <message>
        <source>操作步骤：先选择哪列数据作为 Y 值（等号左侧的数据列），再分别设置各列的函数类型等，最后点击按钮计算综合相关系数及标准偏差。</source>
        <translation>Steps: first choose the column that is Y (the left side of the equation), then set each column&apos;s term kind and so on, and press the button for the multiple correlation coefficient and the standard error.</translation>
    </message>
    <message>
        <source>对选定数据进行多元相关分析</source>
        <translation>Multivariate regression of the chosen columns</translation>
    </message>
    <message>
        <source>选用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>是否使用该项，参与相关性分析</source>
        <translation>Whether this column takes part in the regression</translation>
    </message>
    <message>
        <source>是否选中该项，作为 Y 值（等号左侧项）</source>
        <translation>Whether this column is Y (the left side of the equation)</translation>
    </message>
    <message>
        <source>选择该项对应的[函数类型]</source>
        <translation>The [term kind] of this column</translation>
    </message>
    <message>
        <source>选择该项对应的[功能参数]</source>
        <translation>The [pre-transform] of this column</translation>
    </message>
    <message>
        <source>数据项的显示信息</source>
        <translation>The name the column shows</translation>
    </message>
    <message>
        <source>对应系数</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>下部为：对应系数的值</source>
        <translation>Below: the value of the coefficient</translation>
    </message>
    <message>
        <source>对应系数的值</source>
        <translation>The value of the coefficient</translation>
    </message>
    <message>
        <source> 分析成果 </source>
        <translation> Results </translation>
    </message>
    <message>
        <source>关闭--相关分析报告</source>
        <translation>Close report</translation>
    </message>
    <message>
        <source>打印--相关分析报告</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>多元相关分析报告.txt</source>
        <translation>multivariate report.txt</translation>
    </message>
    <message>
        <source>总体的相关系数</source>
        <translation>The multiple correlation coefficient</translation>
    </message>
    <message>
        <source>总体的估计标准误差</source>
        <translation>The standard error of the fit</translation>
    </message>
    <message>
        <source>相关性分析的成果</source>
        <translation>Regression results</translation>
    </message>
    <message>
        <source>相关系数的说明</source>
        <translation>What the correlation coefficient says</translation>
    </message>
    <message>
        <source>误差分析及回归分析的误差基线</source>
        <translation>The error baseline of the error analysis and the regressions</translation>
    </message>
    <message>
        <source>误差线</source>
        <translation>Baseline</translation>
    </message>
    <message>
        <source>统一设定输出系数的小数格式</source>
        <translation>Decimals of all the coefficients shown</translation>
    </message>
    <message>
        <source>原始位数</source>
        <translation>As computed</translation>
    </message>
    <message>
        <source>全部取整</source>
        <translation>Integers</translation>
    </message>
    <message>
        <source>1 位小数</source>
        <translation>1 decimal</translation>
    </message>
    <message>
        <source>2 位小数</source>
        <translation>2 decimals</translation>
    </message>
    <message>
        <source>3 位小数</source>
        <translation>3 decimals</translation>
    </message>
    <message>
        <source>6 位小数</source>
        <translation>6 decimals</translation>
    </message>
    <message>
        <source>9 位小数</source>
        <translation>9 decimals</translation>
    </message>
    <message>
        <source>原始数据的行数</source>
        <translation>Rows of the data</translation>
    </message>
    <message>
        <source>你已经选中的列数</source>
        <translation>Columns you have chosen</translation>
    </message>
    <message>
        <source>恢复默认参数</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>全部恢复默认参数值，都采用线性相关分析</source>
        <translation>Every column back to its default: all linear</translation>
    </message>
    <message>
        <source>执行相关性分析</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>进行相关性分析</source>
        <translation>Run the regression</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tabulix::FormXgFenXi</name>
    <message>
        <source> 对调原始数据顺序</source>
        <translation> X and Y swapped</translation>
    </message>
    <message>
        <source> 原始数据正常顺序</source>
        <translation> X and Y as read</translation>
    </message>
    <message>
        <source> 轴旁显示数轴标题</source>
        <translation> Axis titles shown</translation>
    </message>
    <message>
        <source> 不用显示数轴标题</source>
        <translation> No axis titles</translation>
    </message>
    <message>
        <source> 在图片中画十字线</source>
        <translation> Centre cross drawn</translation>
    </message>
    <message>
        <source> 图片中间无十字线</source>
        <translation> No centre cross</translation>
    </message>
    <message>
        <source>显曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>无曲线</source>
        <translation>No curve</translation>
    </message>
    <message>
        <source>自定轴</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>智能化</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>定参数</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>图解一元相关性分析</source>
        <translation>One-variable regression</translation>
    </message>
    <message>
        <source>数值相关性分析</source>
        <translation>Regression of the data</translation>
    </message>
    <message>
        <source>绘图标题：</source>
        <translation>Chart title:</translation>
    </message>
    <message>
        <source> 分析成果 </source>
        <translation> Results </translation>
    </message>
    <message>
        <source>打印--相关分析报告</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>关闭--相关分析报告</source>
        <translation>Close report</translation>
    </message>
    <message>
        <source>竖轴标题</source>
        <translation>Y-axis title</translation>
    </message>
    <message>
        <source>横轴标题</source>
        <translation>X-axis title</translation>
    </message>
    <message>
        <source>原始数据的行数（组数）</source>
        <translation>The rows (points) of the data</translation>
    </message>
    <message>
        <source>共有</source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>组原始数据</source>
        <translation> points</translation>
    </message>
    <message>
        <source>是否调换原始数据的顺序</source>
        <translation>Whether X and Y are exchanged</translation>
    </message>
    <message>
        <source>数轴的长度是原始数据极值的倍数</source>
        <translation>The axes span this multiple of the range of the data</translation>
    </message>
    <message>
        <source>数轴倍数</source>
        <translation>Axis span</translation>
    </message>
    <message>
        <source>是否在轴旁显示数轴标题</source>
        <translation>Whether the axes show their titles</translation>
    </message>
    <message>
        <source>输出图件中是否有中心十字线</source>
        <translation>Whether the picture has a cross through its centre</translation>
    </message>
    <message>
        <source>是否在图内显示拟合函数曲线</source>
        <translation>Whether the picture shows the fitted curve</translation>
    </message>
    <message>
        <source>常规函数的类型</source>
        <translation>The catalogue function</translation>
    </message>
    <message>
        <source>常规函数的表达式</source>
        <translation>The formula of the catalogue function</translation>
    </message>
    <message>
        <source>是否可手动调节参数值</source>
        <translation>Whether the parameters are set by hand</translation>
    </message>
    <message>
        <source>是否在非线性函数值上，叠加设定的线性函数</source>
        <translation>Whether the straight line A + B*X is added to the function&apos;s own terms</translation>
    </message>
    <message>
        <source>竖轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>横轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>坐标轴的竖线上，分成多少个小格</source>
        <translation>How many divisions the Y axis has</translation>
    </message>
    <message>
        <source>坐标轴的横线上，分成多少个小格</source>
        <translation>How many divisions the X axis has</translation>
    </message>
    <message>
        <source>是否可手动调节起点的参数值</source>
        <translation>Whether the ends of the axis are set by hand</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>竖轴的最大值</source>
        <translation>The top of the Y axis</translation>
    </message>
    <message>
        <source>横轴的最大值</source>
        <translation>The right end of the X axis</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>竖轴的最小值</source>
        <translation>The bottom of the Y axis</translation>
    </message>
    <message>
        <source>横轴的最小值</source>
        <translation>The left end of the X axis</translation>
    </message>
    <message>
        <source>把终点值再减少一个格宽</source>
        <translation>Move the end down by one division</translation>
    </message>
    <message>
        <source>把起点值再减少一个格宽</source>
        <translation>Move the start down by one division</translation>
    </message>
    <message>
        <source>把终点值再增加一个格宽</source>
        <translation>Move the end up by one division</translation>
    </message>
    <message>
        <source>把起点值再增加一个格宽</source>
        <translation>Move the start up by one division</translation>
    </message>
    <message>
        <source>减小 10%</source>
        <translation>Less 10%</translation>
    </message>
    <message>
        <source>参数 %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>增大 10%</source>
        <translation>More 10%</translation>
    </message>
    <message>
        <source>执行数据分析</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>函数逐项分析</source>
        <translation>Rank all</translation>
    </message>
    <message>
        <source>查看综合相关分析报告</source>
        <translation>Fit every function and rank them</translation>
    </message>
    <message>
        <source>精细打印图片</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>最好设置打印机为 A4 纸横排</source>
        <translation>Print on A4 landscape for the best result</translation>
    </message>
    <message>
        <source>关 闭 窗 体</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关闭该窗体</source>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>相关分析报告.txt</source>
        <translation>regression report.txt</translation>
    </message>
    <message>
        <source>图解一元相关分析</source>
        <translation>One-variable regression</translation>
    </message>
    <message>
        <source>显示函数图形</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>图解一元函数</source>
        <translation>Function plot</translation>
    </message>
    <message>
        <source>本程序附加的统计排序：各函数按所列公式的 AICc 排列，不属于下面的报告</source>
        <translation>Ranking added by this program: the functions by AICc of the printed formula; not part of the report below</translation>
    </message>
    <message>
        <source>下面的报告中，本程序以颜色标出：橙色 ⚠ 拟合数值不可信；紫色 ± 所列公式的 R 与所示不同。</source>
        <translation>Colours added in the report below: orange ⚠ untrustworthy fitted values; purple ± R of the printed formula differs from R shown.</translation>
    </message>
    <message>
        <source>非线性拟合…</source>
        <translation>Nonlinear fit…</translation>
    </message>
    <message>
        <source>本程序附加：用这些点做非线性最小二乘拟合</source>
        <translation>Added by this program: a nonlinear least-squares fit of these points</translation>
    </message>
</context>
<context>
    <name>tabulix::FormXgHunYuan</name>
    <message>
        <source>函数</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>第一变量组 U</source>
        <translation>First group U</translation>
    </message>
    <message>
        <source>第二变量组 V</source>
        <translation>Second group V</translation>
    </message>
    <message>
        <source>第三变量组 W</source>
        <translation>Third group W</translation>
    </message>
    <message>
        <source>组合相关性分析</source>
        <translation>Combined regression</translation>
    </message>
    <message>
        <source>运算符自上而下顺序计算</source>
        <translation>Operators apply from top to bottom</translation>
    </message>
    <message>
        <source>选择该项对应的[函数类型]</source>
        <translation>The [term kind] of this term</translation>
    </message>
    <message>
        <source>设定 Z 函数对应的数据列</source>
        <translation>The data column of the function</translation>
    </message>
    <message>
        <source>设定变量对应的数据列</source>
        <translation>The data column of this term</translation>
    </message>
    <message>
        <source>参数 %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>减小 10%</source>
        <translation>Less 10%</translation>
    </message>
    <message>
        <source>增大 10%</source>
        <translation>More 10%</translation>
    </message>
    <message>
        <source>参数全智能化分析</source>
        <translation>All fitted</translation>
    </message>
    <message>
        <source>能否手动调节参数</source>
        <translation>Whether the parameters can be set by hand</translation>
    </message>
    <message>
        <source>拟合相关系数 R =</source>
        <translation>Correlation coefficient R =</translation>
    </message>
    <message>
        <source>相关系数大于0.8时为高度相关</source>
        <translation>Above 0.8 the correlation is strong</translation>
    </message>
    <message>
        <source>拟合标准差 S =</source>
        <translation>Standard error S =</translation>
    </message>
    <message>
        <source>拟合后的标准误差，此值越小越好</source>
        <translation>The standard error of the fit: the smaller the better</translation>
    </message>
    <message>
        <source>拟合后的分布概率，此值越接近100%越好</source>
        <translation>The share of points near the fit: the nearer to 100% the better</translation>
    </message>
    <message>
        <source>误差分析及回归分析的误差基线</source>
        <translation>The error baseline of the error analysis and the regressions</translation>
    </message>
    <message>
        <source>误差线</source>
        <translation>Baseline</translation>
    </message>
    <message>
        <source>执 行 数 据 分 析</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <source>当鼠标停留在某按钮或标签上时，会浮现提示信息。</source>
        <translation>Rest the mouse on a button or label for its hint.</translation>
    </message>
    <message>
        <source>该模块一般可用于对已知函数进行拟合验算，也可对</source>
        <translation>Check the fit of a known function here, or</translation>
    </message>
    <message>
        <source>未知类似函数进行试探性拟合分析，请灵活运用。</source>
        <translation>try out functions of a form not yet known.</translation>
    </message>
</context>
<context>
    <name>tabulix::FormZhiShi</name>
    <message>
        <source>知识</source>
        <translation>Knowledge</translation>
    </message>
    <message>
        <source> 基础知识</source>
        <translation> Basics</translation>
    </message>
    <message>
        <source>《Tabulix》-- 基础知识</source>
        <translation>Tabulix -- Basics</translation>
    </message>
    <message>
        <source>更多知识就去百度查查吧！</source>
        <translation>Search the web for more!</translation>
    </message>
    <message>
        <source>网上知识</source>
        <translation>Knowledge on the web</translation>
    </message>
    <message>
        <source>相关分析：</source>
        <translation>Correlation analysis:</translation>
    </message>
    <message>
        <source>一种统计分析方法，主要研究变量之间是否相关；是正相关，还是负相关；相关密切程度如何等等。</source>
        <translation>A statistical method that asks whether variables are related: positively or negatively, and how closely.</translation>
    </message>
    <message>
        <source>回归分析(曲线拟合)：</source>
        <translation>Regression analysis (curve fitting):</translation>
    </message>
    <message>
        <source>并要分析变量之间相关的具体形式，采用数学模型（拟合函数表达式）来表现其关系。</source>
        <translation>It also finds the form of the relation and expresses it by a mathematical model (the formula of a fitted function).</translation>
    </message>
    <message>
        <source>回归分析按自变量数分为一元回归分析和多元回归分析；按关系类型，又可分为线性回归分析和非线性回归分析。</source>
        <translation>By the number of independent variables a regression is simple or multiple; by the form of the relation, linear or nonlinear.</translation>
    </message>
    <message>
        <source>相关系数：</source>
        <translation>Correlation coefficient:</translation>
    </message>
    <message>
        <source>衡量变量间相似程度的参数，一般用R或r表示，无单位。接近1时为高度相关，较接近0时为不相关。</source>
        <translation>A measure of how closely variables agree, written R or r, without unit. Near 1 the correlation is strong; near 0 there is none.</translation>
    </message>
    <message>
        <source>拟合标准差(均方差)：</source>
        <translation>Standard error of the fit:</translation>
    </message>
    <message>
        <source>衡量原值与拟合曲线值间误差的参数，用S或s表示，无单位。相对平均值来说越小越好。</source>
        <translation>How far the values lie from the fitted curve, written S or s; the smaller against the mean, the better.</translation>
    </message>
    <message>
        <source>k%拟合概率：</source>
        <translation>k% fit probability:</translation>
    </message>
    <message>
        <source>类似，将原值Y位于拟合曲线值15%误差范围内的概率记作[15%拟合概率]，用T或t表示，百分数。</source>
        <translation>Likewise, the share of the values Y lying within 15% of the fitted curve is the [15% fit probability], written T or t, in per cent.</translation>
    </message>
    <message>
        <source>各点原值Y与拟合函数计算值Y&apos;之差，称之为</source>
        <translation>The difference Y − Y&apos; at a point is its </translation>
    </message>
    <message>
        <source>残差</source>
        <translation>residual</translation>
    </message>
    <message>
        <source>示例：</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>如图，用软件对十组数据(Y因变量,X自变量)进行一元非线性回归分析，得到拟合函数及拟合曲线。</source>
        <translation>The figure: a regression of ten points (Y dependent, X independent) gives the fitted function and curve.</translation>
    </message>
    <message>
        <source>拟合函数表达式为：Y&apos;= A + B*X + C*X^2 + D*X^3</source>
        <translation>The fitted function is Y&apos;= A + B*X + C*X^2 + D*X^3</translation>
    </message>
    <message>
        <source>在拟合曲线上下各15%处，绘制上下误差基线。有8个点位于两基线范围内，2个点位于其外。其[15%拟合概率]为 8/10 = 80% (也就是残差小于Y&apos;*15%的概率)。</source>
        <translation>Error baselines lie 15% above and below the curve: 8 points lie between them and 2 outside, so the [15% fit probability] is 8/10 = 80% (residuals below Y&apos;*15%).</translation>
    </message>
    <message>
        <source>[15%拟合概率]本软件中可标记为：T15 = 80%</source>
        <translation>The program writes [15% fit probability] as T15 = 80%</translation>
    </message>
    <message>
        <source>如修改误差基线为20%后，重新计算可得 T20 = 90%</source>
        <translation>With a 20% error baseline the fit gives T20 = 90%</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>对于特别陡立的直线，计算相关系数、拟合标准差及拟合概率时，有可能出现较大偏差。</source>
        <translation>For very steep lines the correlation coefficient, the standard error and the fit probability may be far off.</translation>
    </message>
    <message>
        <source>多元线性回归分析（例如：Y&apos;=A+B*X1+C*X2+D*X3）等，也遵循以上定义，有类似应用。</source>
        <translation>Multiple linear regressions (such as Y&apos;=A+B*X1+C*X2+D*X3) follow the same definitions and uses.</translation>
    </message>
</context>
<context>
    <name>tabulix::StatisticsPanel</name>
    <message>
        <source>置信区间的置信水平</source>
        <translation>Confidence level of the intervals</translation>
    </message>
    <message>
        <source>复制（TSV）</source>
        <translation>Copy (TSV)</translation>
    </message>
    <message>
        <source>把参数表和拟合数值以制表符分隔复制到剪贴板，数值带全部位数</source>
        <translation>Copy the parameter table and the figures of the fit to the clipboard, tab-separated, with every digit</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>保存、复制或打印统计详情</source>
        <translation>Save, copy or print the statistics</translation>
    </message>
    <message>
        <source>统计详情.txt</source>
        <translation>statistics.txt</translation>
    </message>
    <message>
        <source>置信水平</source>
        <translation>Confidence</translation>
    </message>
    <message>
        <source>统计详情</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>显示或隐藏本程序附加的统计详情：标准误、t、p、置信区间、R²、AIC 等</source>
        <translation>Show or hide the statistics added by this program: standard errors, t, p, confidence intervals, R², AIC and more</translation>
    </message>
</context>
</TS>
